#pragma once

#include <QString>

#include <limits>

/// Saves that go to the key-value store at once, and on to the key snapshot list and the encrypted profile.
namespace WordGame::GameCenter::Store {

int LoadGame(const QString& key, int fallback);
QString LoadGame(const QString& key, const QString& fallback);
void SaveGame(const QString& key, int value);
void SaveGame(const QString& key, const QString& value);
bool ExistStore(const QString& key);
void DeleteKey(const QString& key);

QString GetNumberOnString(int number);
QString GetNumberToPrice(int number);
/// Writes an encrypted device file.
void SaveFile(const QString& path, const QString& value);

/// A saved integer that reads and writes like a variable: `Coins -= price`. A stored value below `least` reads as
/// `least`, and a sum stops at the ends of the range.
class Counter {
public:
    constexpr explicit Counter(const char* key, int fallback = 0, int least = std::numeric_limits<int>::min())
        : key_(key), fallback_(fallback), least_(least)
    {}
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    int Get() const { return std::max(LoadGame(key_, fallback_), least_); }
    operator int() const { return Get(); }

    Counter& operator=(int value)
    {
        SaveGame(key_, value);
        return *this;
    }

    Counter& operator+=(int amount) { return *this = Bounded(qint64{Get()} + amount); }
    Counter& operator-=(int amount) { return *this = Bounded(qint64{Get()} - amount); }
    Counter& operator++() { return *this += 1; }

private:
    static int Bounded(qint64 value)
    {
        return static_cast<int>(
            std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

    const char* key_;
    int fallback_;
    int least_;
};

} // namespace WordGame::GameCenter::Store

#pragma once

#include <QString>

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

/// A saved integer that reads and writes like a variable: `Coins -= price`.
class Counter {
public:
    constexpr explicit Counter(const char* key, int fallback = 0) : key_(key), fallback_(fallback) {}
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    int Get() const { return LoadGame(key_, fallback_); }
    operator int() const { return Get(); }

    Counter& operator=(int value)
    {
        SaveGame(key_, value);
        return *this;
    }

    Counter& operator+=(int amount) { return *this = Get() + amount; }
    Counter& operator-=(int amount) { return *this = Get() - amount; }
    Counter& operator++() { return *this += 1; }

private:
    const char* key_;
    int fallback_;
};

} // namespace WordGame::GameCenter::Store

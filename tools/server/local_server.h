#pragma once

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

/// Plays the game's servers on loopback: two mirrors, each over HTTP and HTTPS. Serves from threads of its own
/// between construction and destruction; every member may be called from any thread.
class LocalServer {
public:
    struct Options {
        QString DataFolder;
        QString ContentFolder; ///< The packed content, which holds `server/`.
        QString SettingsFile;  ///< The game's settings; the secrets in it are the ones that the server expects.
        int FirstPort = 0;     ///< 0, or a port in use: any free one.
        quint32 Seed = 0;      ///< For codes and random picks; 0: different every run.
        std::function<void(const std::string& line)> Print; ///< Shows each mail that is sent; may be empty.
    };

    /// Throws std::runtime_error with one line for the user when it cannot start.
    explicit LocalServer(const Options& options);
    ~LocalServer();

    /// Writes the game's settings with this server's addresses and certificate.
    void WriteClientSettings(const QString& file) const;

    /// Holds the server's clock at this local time.
    void SetNow(const QDateTime& now);

    /// Flips a test switch, such as "fault" with {"path": "severtime.php", "mode": "hang"}; faults.h lists them.
    /// Throws std::invalid_argument for an unknown switch or a bad value.
    void Switch(const QString& name, const nlohmann::ordered_json& value);

    /// The requests that a "hang" fault is holding and whose client still waits.
    int HangingRequests() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

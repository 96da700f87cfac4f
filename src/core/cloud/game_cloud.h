#pragma once

#include "core/cloud/cloud_records.h"
#include "core/time/date_time.h"
#include "platform/time/wait.h"

namespace Game::Cloud {

/// The client of the profile server. Once an address is linked, it uploads the newest profile text at each
/// checkpoint and applies a restore when a reply asks for one.
class GameCloud final : public QObject {
public:
    enum class DataType { AutoRead, Register, Update, Restory };
    enum class CloudResult { None, Proccess, Error, Success };
    enum class EmailResult { ContentError, ServerError, Success };

    static GameCloud* Instance();

    /// Starts the upload loop. Called once.
    void InitCloud(const QString& cloudName);

    /// An address was linked when `GetEmail` last looked.
    bool IsActive() const { return isActive_; }
    /// Null when none is linked.
    QString GetEmail();
    /// Always null: there is no linking by phone number.
    QString GetMobile() const { return {}; }
    static QString GetBundle();

    static void EmailConfirm(const QString& email);
    static void EmailDelete();
    /// Links the address that the last code was mailed to, unless one is linked.
    void EmailUpdate();

    Task<EmailResult> SendEmail(QString name, QString email);
    Task<bool> CompareCode(QString code);

    /// Takes the profile text for the next upload, in place of any that still waits.
    void SetCloud(const QString& data);
    /// Has a waiting text go up `delay` seconds from now.
    void CustomCheckpoint(int delay = 2);

    /// Sends one request, after any that is under way, and applies the reply. Gives `Register` when the server kept
    /// this profile, `Restory` when the server's has replaced it, and nothing when the request failed.
    /// `isRepeat` marks an "AutoRead" that stands in for a failed one.
    Task<std::optional<DataType>> SendRequestToServer(DataType type, QString data, bool isRepeat = false);

    CloudResult MyCloudResult() const { return myCloudResult_; }
    /// The restores applied in this run.
    int Restores() const { return restores_; }

private:
    GameCloud();

    Task<> UploadLoop();
    Task<std::optional<CloudServerCallback>> Exchange(DataType type, QString data);
    Task<std::optional<DataType>> CallbackFromServer(CloudServerCallback reply);
    void ErrorManager(const CloudServerCallback& reply);
    void CountSceneLoad(int buildIndex);
    void SetNextCheckpoint();
    bool MaySend() const;

    QString emailCache_;
    QString databaseName_;
    QString cloudData_;
    CloudServerCallbackServer serverUpdate_{.Request = 20, .RequestTime = 600, .Sessions = 4};
    std::vector<int> sessionsSupport_;
    DateTime timeCheckpoint_;
    CloudResult myCloudResult_ = CloudResult::None;
    int currentSessionsNumber_ = 2;
    int currentRequestNumber_ = 0;
    int isBlock_ = 0; ///< Error replies in this run.
    int restores_ = 0;
    bool isActive_ = false;
};

} // namespace Game::Cloud

#pragma once

#include "platform/scene/scene_component.h"

namespace Game::Cloud {

struct Dialogs {
    QString EmailTitle = "بازیابی مراحل بازی";
    QString EmailText = "ایمیل خودت رو وارد کن";
    QString EmailSendButton = "ارسال";
    QString IncorrectEmail = "ایمیل صحیح وارد نشده!";
    QString SuccessEmail = "ایمیل با موفقیت تایید شد";
    QString CodeTitle = "تایید ذخیره بازی";
    QString CodeText = "کد ارسال شده به ایمیل رو وارد کن";
    QString CodeSendButton = "تایید";
    QString IncorrectCode =
        "کد رو اشتباه وارد کردی!\nکد ورود ممکنه توی صندوق ورودی یا پوشهٔ\u00A0هرزنامه رفته باشه!";
    QString Connected = "متصل به سرور";
    QString Desconnect = "ذخیره و بازیابی";
    QString InputText = "اینجا وارد کن...";
    QString ServerError = "در اتصال به سرور اشکال پیش اومده!";
    QString SendCodeMessage = "کد ورود به ایمیل ارسال شد!";
};

/// Starts the profile and the cloud client, hands every written profile to the client, and leads the conversation
/// that links an e-mail address. It has no screen: the menu lends it one through the callbacks, each of which may
/// be empty.
class CloudManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class InputType { Email, Code };

    static inline Slot<CloudManager> Instance;

    using SceneComponent::SceneComponent;

    std::function<void(const QString& category, const QString& name)> EventCallback;
    std::function<void(bool on)> WaitCallback;
    std::function<void(const QString& title, const QString& text, const QString& button, InputType type,
                       const QString& inputTitle)>
        DialogCallback;
    std::function<void(const QString& text)> PopupCallback;
    /// The link state and the label of the cloud button.
    std::function<void(bool active, const QString& text)> ActiveCallback;

    void RemoveCallbacks();
    void DialogSetup(const Dialogs& dialog) { cloudDialog_ = dialog; }

    /// Opens the conversation.
    void Call();
    /// Reports the link state through `ActiveCallback`.
    void CloudSetup();
    Task<> OnCheckEmail(QString gameName, QString email);
    Task<> OnCheckCode(QString code);

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> OnWriteCallback(QString data);
    void OnGameCloud();
    Task<> OnEmail(QString gameName, QString email);
    void GameCloudEmailCode();
    Task<> EmailPopups(QString text);
    Task<> EmailConfirm();
    Task<bool> EmailConfirmRun();
    Task<> RestartMenuScene();
    void SetWaiting(bool on) const;
    void Report(const QString& name) const;

    Dialogs cloudDialog_;
    QString newestText_;
    int restoresAtNewestText_ = 0;
    bool isWriteToServerRunning_ = false;
};

} // namespace Game::Cloud

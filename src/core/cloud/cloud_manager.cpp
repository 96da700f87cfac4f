/*
 * Leads the player through linking an e-mail address: ask for the address, mail a code, check it,
 * then send the first request and reload the scene if the server's profile replaced the local one.
 * A wrong entry or a failed mail shows a popup and asks again. Apart from that, written profiles
 * are gathered for a second and handed to GameCloud, which decides when to upload. Many steps are
 * started without being awaited, so the short delays decide what the player sees first.
 */
#include "core/cloud/cloud_manager.h"

#include "core/cloud/game_cloud.h"
#include "core/store/game_profile.h"
#include "core/utility/device_info.h"
#include "core/utility/validation.h"
#include "platform/device/app_events.h"
#include "platform/scene/scenes.h"

using namespace Platform;

namespace Game::Cloud {
namespace {

GameCloud& Client()
{
    return *GameCloud::Instance();
}

} // namespace

void CloudManager::OnCreated()
{
    Instance = this;
    Store::GameProfile::WriteCallback = [this](const QString& data, bool complete) {
        // Writes that are not complete are not handed on to the cloud.
        if (complete)
            OnWriteCallback(data);
    };
    // A scene that has just loaded must not stay under a waiting sign that an earlier step put up.
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, this, [this] { SetWaiting(false); });
    Store::GameProfile::Init(Store::ProfileKeystore::Load().DefaultKeys);
    Client().InitCloud(Utility::GameName());
}

void CloudManager::OnStart()
{
    CloudSetup();
}

void CloudManager::OnDestroy()
{
    // The callback captures `this`, so it must not outlive the component.
    Store::GameProfile::WriteCallback = nullptr;
}

void CloudManager::RemoveCallbacks()
{
    EventCallback = nullptr;
    WaitCallback = nullptr;
    DialogCallback = nullptr;
    PopupCallback = nullptr;
    ActiveCallback = nullptr;
}

void CloudManager::CloudSetup()
{
    // Called for its side effect: it refreshes what `IsActive` answers below.
    Client().GetEmail();
    if (ActiveCallback)
        ActiveCallback(Client().IsActive(), Client().IsActive() ? cloudDialog_.Connected : cloudDialog_.Desconnect);
}

Task<> CloudManager::OnWriteCallback(QString data)
{
    newestText_ = data;
    restoresAtNewestText_ = Client().Restores();
    // One timer serves a burst of writes. With texts at 0, 0.3 and 0.8 seconds, the first starts
    // the wait, the others just replace `newestText_`, and the third alone is handed over at 1
    // second.
    if (std::exchange(isWriteToServerRunning_, true))
        co_return;
    co_await Delay(1s);
    isWriteToServerRunning_ = false;
    // A text from before a restore would undo it on the server.
    if (restoresAtNewestText_ == Client().Restores())
        Client().SetCloud(newestText_);
}

void CloudManager::Call()
{
    OnGameCloud();
    Report("Cloud_Open");
}

void CloudManager::OnGameCloud()
{
    // With an address already linked there is nothing to ask, so the first request is simply sent
    // again.
    if (Client().IsActive()) {
        EmailConfirm();
        Report("Cloud_ReActive");
        return;
    }
    SetWaiting(false);
    if (const Dialogs& texts = cloudDialog_; DialogCallback)
        DialogCallback(texts.EmailTitle, texts.EmailText, texts.EmailSendButton, InputType::Email, texts.InputText);
}

void CloudManager::GameCloudEmailCode()
{
    SetWaiting(false);
    if (const Dialogs& texts = cloudDialog_; DialogCallback)
        DialogCallback(texts.CodeTitle, texts.CodeText, texts.CodeSendButton, InputType::Code, texts.InputText);
}

Task<> CloudManager::OnCheckEmail(QString gameName, QString email)
{
    if (Utility::IsEmail(email)) {
        co_await OnEmail(gameName, email);
        co_return;
    }
    SetWaiting(true);
    co_await Delay(200ms);
    // The popup waits 200 ms of its own, so `OnGameCloud` has opened the dialog again before it
    // appears.
    EmailPopups(cloudDialog_.IncorrectEmail);
    OnGameCloud();
    Report("Cloud_Wrong_Email");
}

Task<> CloudManager::OnEmail(QString gameName, QString email)
{
    if (gameName.isEmpty())
        co_return;
    SetWaiting(true);
    co_await Delay(50ms);
    Report("Cloud_Email_Call_Sending");

    const GameCloud::EmailResult result = co_await Client().SendEmail(gameName, email);
    if (result == GameCloud::EmailResult::Success) {
        GameCloudEmailCode();
        EmailPopups(cloudDialog_.SendCodeMessage);
        Report("Cloud_Email_Send_Success");
        co_return;
    }
    const bool isRefused = result == GameCloud::EmailResult::ContentError;
    OnGameCloud();
    EmailPopups(isRefused ? cloudDialog_.IncorrectEmail : cloudDialog_.ServerError);
    Report(isRefused ? "Cloud_Email_Send_ContentError" : "Cloud_Email_Send_ServerError");
}

Task<> CloudManager::OnCheckCode(QString code)
{
    SetWaiting(true);
    co_await Delay(200ms);
    if (co_await Client().CompareCode(code)) {
        // Stores the address first, since the request that `EmailConfirm` sends is dropped while
        // none is linked.
        Client().EmailUpdate();
        co_await EmailConfirm();
        co_return;
    }
    EmailPopups(cloudDialog_.IncorrectCode);
    GameCloudEmailCode();
    Report("Cloud_Wrong_Code");
}

Task<> CloudManager::EmailConfirm()
{
    // Runs alongside the lines below. If it fails within the 500 ms, its error popup stands alone;
    // if it is still running then, success is shown, and an error may follow later.
    const Task<bool> firstRequest = EmailConfirmRun();
    CloudSetup();
    co_await Delay(500ms);
    // The good news must not push an error off the screen.
    if (firstRequest.IsRunning() || co_await firstRequest)
        EmailPopups(cloudDialog_.SuccessEmail);
    Report("Cloud_Email_Success");
}

/// The first request after linking. False when it failed.
Task<bool> CloudManager::EmailConfirmRun()
{
    SetWaiting(true);
    Prefs::Set("GameCloudSuccess", QString("Yes"));
    const QString profile = (co_await Store::GameProfile::GetJson()).value_or(QString());
    const auto request = Client().SendRequestToServer(GameCloud::DataType::AutoRead, profile);
    // The request is already under way; the pause keeps the waiting sign up for at least 200 ms.
    co_await Delay(200ms);
    const std::optional<GameCloud::DataType> outcome = co_await request;

    if (outcome == GameCloud::DataType::Restory) {
        Report("Cloud_Restory_Successfully");
        co_await Delay(200ms);
        // The profile in use has been replaced, so the scene is loaded again to show the new one.
        co_await RestartMenuScene();
    } else if (outcome) {
        Report("Cloud_Save_Successfully");
    } else {
        EmailPopups(cloudDialog_.ServerError);
        // An error reply may have unlinked the address, so the button's state is reported anew.
        CloudSetup();
    }
    SetWaiting(false);
    co_return outcome.has_value();
}

Task<> CloudManager::RestartMenuScene()
{
    co_await Delay(100ms);
    // A negative index means that no scene is active, and there is nothing to reload.
    if (Scenes::Core && Scenes::Core->ActiveIndex() >= 0)
        co_await Scenes::Core->Load(Scenes::Core->ActiveIndex());
}

Task<> CloudManager::EmailPopups(QString text)
{
    co_await Delay(200ms);
    if (PopupCallback)
        PopupCallback(text);
}

void CloudManager::SetWaiting(bool on) const
{
    if (WaitCallback)
        WaitCallback(on);
}

void CloudManager::Report(const QString& name) const
{
    if (EventCallback)
        EventCallback("Social", name);
}

} // namespace Game::Cloud

/*
 * Connects the cloud manager to the menu's interface while this component exists. OnStart installs
 * the callbacks and then starts the manager's setup; from there the manager drives the dialogs,
 * toasts, waiting curtain and link status. An answer typed into a dialog goes back to the manager
 * as either a code or an address.
 */
#include "meta/cloud/cloud_script.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "ui/shell/message_manager.h"

using Game::Cloud::CloudManager;

void CloudScript::OnCreated()
{
    Core = this;
}

void CloudScript::OnStart()
{
    Game::Events::GameEvents::Level = GameCenter::Level;
    GameCloudNewSetup();
}

void CloudScript::OnDestroy()
{
    // The callbacks hold this object's pointer, so they must go before it does.
    if (CloudManager::Instance)
        CloudManager::Instance->RemoveCallbacks();
}

void CloudScript::GameCloudNewSetup()
{
    CloudManager* manager = CloudManager::Instance.Get();
    if (!manager)
        return;

    // All callbacks are set before CloudSetup, so that whatever it reports already has somewhere
    // to go.
    manager->DialogCallback = std::bind_front(&CloudScript::OnDialogCloud, this);
    manager->PopupCallback = [](const QString& text) { MessageManager::Print(text, 2s); };
    manager->EventCallback = [](const QString& category, const QString& name) {
        Game::Events::GameEvents::SendEvents(category, name);
    };
    manager->WaitCallback = ServerEvents::IsLoad;
    manager->ActiveCallback = [this](bool active, const QString& text) {
        SetLinked(active);
        SetStatus(text);
    };
    manager->CloudSetup();
}

Task<> CloudScript::OnDialogCloud(QString title, QString text, QString verify, CloudManager::InputType type,
                                  QString inputTitle)
{
    const bool asksCode = type == CloudManager::InputType::Code;
    const InputBox answer = co_await MessageManager::Ask({
        .Title = title,
        .LightText = text,
        .Verify = verify,
        // A newcomer is asked unbidden, and must see that the game goes on without an address.
        .Cancel = asksCode ? "" : "بعدا",
        .Scale = 900,
        .Inputs = {.Title = inputTitle,
                   .Text = asksCode ? QString() : typedAddress_,
                   .ContentType = asksCode ? InputBox::Integer : InputBox::Email},
    });
    // A confirmed address is kept for the next address dialog and a cancelled one is forgotten. A
    // code dialog leaves it untouched, so that the address survives a wrong code.
    if (!asksCode)
        typedAddress_ = answer.Click == DialogAnswer::Verify ? answer.Text : QString();
    if (answer.Click != DialogAnswer::Verify)
        co_return;

    if (asksCode)
        CloudManager::Instance->OnCheckCode(answer.Text);
    else
        CloudManager::Instance->OnCheckEmail("Velmorinta", answer.Text);
}

void CloudScript::OnCloudCall()
{
    if (CloudManager::Instance)
        CloudManager::Instance->Call();
}

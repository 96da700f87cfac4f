/*
 * Runs the settings window and what its buttons lead to: audio switches, restarting a level, store
 * pages, sharing and support mail. Refresh publishes the values the window shows, both at start
 * and each time it opens. The audio switches and the used-up restart live in the game's store, so
 * a change is saved there first and the published state is read back afterwards. The helpers at
 * the top pair each action with its sound or its analytics event.
 */
#include "meta/settings/game_settings.h"

#include "core/hub/game_center.h"
#include "core/hub/market_type.h"
#include "core/ports/ads_port.h"
#include "core/ports/board_port.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "core/timers/game_timer.h"
#include "core/utility/language.h"
#include "meta/free_coins/free_coins.h"
#include "meta/menu/menu_manager.h"
#include "meta/share/game_social.h"
#include "meta/wheel/spinners.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/services/links.h"
#include "platform/widgets/markup.h"
#include "play/store/game_store.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/audio_switches.h"
#include "ui/sound/game_sound.h"

using GameCenter::Store::LoadGame;
using GameCenter::Store::SaveGame;

namespace {

constexpr auto MusicKey = "Music2";
constexpr auto SoundKey = "Sound2";
constexpr auto RestartUsedKey = "ResetLevel";

/// While the free wheel rests, its golden twin waits one more menu start before it opens by itself.
void RestartWheelCount()
{
    const DateTime now = Game::Utility::TimeNow();
    MenuManager::IsSpinnersOpen = GameTimer::Compare::Get(Spinners::Load().RestEnd(now), now) ? -1 : 0;
}

void OpenWindow(QQuickItem* window, const QString& event)
{
    MessageManager::OpenPanel(window);
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    ServerEvents::SendEvents(GA_EventType::App, event);
}

void CloseWindow(QQuickItem* window)
{
    MessageManager::ClosePanel(window);
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

/// Coming back from the store must not be met with an interstitial.
void NoteStoreVisit(const QString& event)
{
    Port<AdsPort>()->PauseInterstitialAds();
    ServerEvents::SendEvents(GA_EventType::App, event);
}

// The current question's id goes with the event, so a share can be traced to the puzzle it came
// from.
void NoteSharePanel(const QString& event)
{
    ServerEvents::SendEvents(GA_EventType::Social, event, Port<BoardPort>()->QuestionId());
}

void InviteToGame(const QString& event)
{
    // The logo is set before the panel opens, here without an argument, while the story invitation
    // names its own.
    GameSocial::SetLogo();
    GameSocial::Open(GameSocial::Kind::Game);
    NoteSharePanel(event);
}

QString SupportSubject()
{
    return "Velmorinta Game [" + NameOf(Game::GameApp::App::Type()) + ']';
}

} // namespace

void GameSettings::OnCreated()
{
    Core = this;
}

void GameSettings::OnStart()
{
    Refresh();
}

Task<> GameSettings::Refresh()
{
    SetVersion((Game::Utility::PersianSupport() ? "نسخه " : "Version ") + Platform::Device().AppVersion);
    // The version and the switches are set before the delay, and the wheel count and the update
    // flag after it. Open does not await this method, so the window opens without waiting and the
    // update flag may change while it is visible.
    Setup();
    co_await Delay(100ms);
    RestartWheelCount();
    // The server object can be absent, and then no update is offered.
    SetUpdate(GameCenter::Server && GameCenter::Server->ReadyUpdate());
}

void GameSettings::Setup()
{
    // Called for their effect: each getter reloads the switches and publishes its property. The
    // returned values are not needed here.
    GetMusic();
    GetSound();
    SetKorvoGamesApp(GameCenter::CanShopping());
    // The row needs both the free coins component and a build or state that allows shopping.
    SetFreeCoinsRow(FreeCoins::Core && GameCenter::CanShopping());
}

void GameSettings::Open()
{
    Refresh();
    OpenWindow(Setting(), "OPEN_SETTING");
}

void GameSettings::Close()
{
    CloseWindow(Setting());
}

void GameSettings::CreatorsOpen()
{
    OpenWindow(Creators(), "OPEN_CREATORS");
}

void GameSettings::CreatorsClose()
{
    CloseWindow(Creators());
}

bool GameSettings::GetMusic()
{
    GameCenter::Audio::LoadSwitches();
    SetMusicOn(GameCenter::Audio::MUSIC);
    return MusicOn();
}

bool GameSettings::GetSound()
{
    GameCenter::Audio::LoadSwitches();
    SetSoundOn(GameCenter::Audio::SOUND);
    return SoundOn();
}

void GameSettings::SetMusic(bool on)
{
    // Saved before GetMusic reloads the switches, so what is published comes from that reload and
    // not straight from `on`.
    SaveGame(MusicKey, on ? 1 : 0);
    GetMusic();
}

void GameSettings::SetSound(bool on)
{
    SaveGame(SoundKey, on ? 1 : 0);
    GetSound();
}

bool GameSettings::GetRestartGame()
{
    // A missing key counts as 0, which allows a restart. SaveRestartGame stores 1, and the answer
    // is then false until DeleteRestartGame removes the key. In DailyPassword mode it is false
    // whatever is stored.
    return LoadGame(RestartUsedKey, 0) <= 0 && GameCenter::GameMode != NewGame::DailyGame::GameMode::DailyPassword;
}

void GameSettings::SaveRestartGame()
{
    SaveGame(RestartUsedKey, 1);
    // Publishes the used-up restart at once, without another read of the store.
    RestartGameLevel(false);
}

void GameSettings::DeleteRestartGame()
{
    GameCenter::Store::DeleteKey(RestartUsedKey);
}

Task<> GameSettings::RestartGameRun()
{
    // The settings close before the question appears, and they stay closed if the player declines.
    Close();
    const bool isPersian = Game::Utility::PersianSupport();
    const bool restarts = co_await MessageManager::Confirm({
        .Title = isPersian ? "شروع دوبارهٔ مرحله" : "Restart",
        .LightText = isPersian ? "می\u200Cخواهید مرحله را از نو شروع کنید؟" : "Clear this level and play it again?",
        .Verify = isPersian ? "تایید" : "Yes",
        .Cancel = isPersian ? "لغو" : "No",
        .Scale = 1000,
    });
    if (!restarts)
        co_return;

    // Reached only after the player agrees. The restart is marked as used and the level deleted
    // before the page restarts, so that the new page does not begin from the old state.
    SaveRestartGame();
    GameStore::DeleteLevel();
    MessageManager::RestartPage();
    ServerEvents::SendEvents(GA_EventType::Level, "LEVEL_RESTART");
}

void GameSettings::OnCloud()
{
    // Without the free coins component the button just closes the settings.
    if (FreeCoins::Core)
        FreeCoins::Core->Open();
    Close();
}

void GameSettings::OnUpdate()
{
    NoteStoreVisit("UPDATE");
    Port<PaymentsPort>()->OpenStorePage();
}

void GameSettings::OnApp()
{
    NoteStoreVisit("MenuRate");
    Port<PaymentsPort>()->OpenStorePage();
}

void GameSettings::OnRate()
{
    NoteStoreVisit("OpenRate");
    Port<PaymentsPort>()->OpenRatingPage();
}

void GameSettings::OpenOtherApp(const QString& name)
{
    // The name serves twice: with "App" added it is the event, and alone it is the key of the
    // package in the "OtherApps" setting. A name missing from that setting makes `at` throw, after
    // the ads have been paused and the event sent.
    NoteStoreVisit(name + "App");
    Port<PaymentsPort>()->OpenPackagePage(
        Platform::Settings::Value("OtherApps").at(name.toStdString()).get<QString>());
}

void GameSettings::GameSahre()
{
    InviteToGame("OPEN_GAME");
}

void GameSettings::GameSahreInvite()
{
    InviteToGame("OPEN_INVITE");
}

void GameSettings::GameSahreInviteStory()
{
    // Unlike the other two invitations, this one passes its own logo, texts and button label.
    GameSocial::SetLogo("StoryLogo");
    GameSocial::Open(GameSocial::Kind::Game,
                     "دوست یا خانواده\u200Cی اهل معما و ماجراجویی داری؟ بازی رو بهش معرفی کن",
                     "🧩 آماده حل معما، ماجراجویی و کشف رازهای هیجان\u200Cانگیز هستی؟", GameSocial::SendLabel);
    NoteSharePanel("OPEN_INVITE_STORY");
}

void GameSettings::GameFriendsSahre(const QString& code)
{
    // The panel's title is markup, so the code is escaped before it goes between the colour tags.
    // The message to be sent takes the code as it is.
    const QString shownCode = "<color=#000000>" + Platform::Markup::Escape(code) + "</color>";
    GameSocial::SetLogo();
    GameSocial::Open(
        GameSocial::Kind::Game, QString("کد %1 را برای دوستانت بفرسـت").arg(shownCode),
        QString("کد ورود %1 رو تو بخش بازی با دوستان وارد کن ببینم کی می\u200Cتونه حلش کنه[1]").arg(code));
}

void GameSettings::GamePasswordStatsSahre()
{
    GameSocial::SetLogo();
    GameSocial::Open(GameSocial::Kind::Level, "آمـار بـازی را برای بقیـه بفرسـت",
                     "این آمار پیشرفت من تو بازی چالش ولمورینتا هستش");
}

void GameSettings::ContactByGeneral()
{
    ContactUs(ServerEvents::GameEmail(), SupportSubject(), "\n");
}

void GameSettings::ContactByShop(const QString& id)
{
    // An empty id leaves the payment line blank, and the rest of the message stays the same.
    const QString payment = id.isEmpty() ? QString() : "کد پرداخت: " + id;
    ContactUs(ServerEvents::GameEmail(), SupportSubject(),
              "از فروشگاه خرید انجام دادم ولی سکه\u200Cای دریافت نکردم! لطفا پیگیری کنید\n" + payment + "\n\n");
}

void GameSettings::ContactUs(const QString& email, const QString& name, const QString& body)
{
    // The subject and body are percent-encoded because a raw "&" would end the field early and a
    // line break does not belong in a link. "&" becomes "%26", a space "%20" and "\n" "%0A". The
    // address is inserted unchanged, so it must already be fit for a link.
    const auto escaped = [](const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    Port<Platform::LinksPort>()->Open("mailto:" + email + "?subject=" + escaped(name) + "&body=" + escaped(body));
}

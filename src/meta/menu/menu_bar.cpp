/*
 * Handles the buttons of the top bar and sets up its badges when the scene starts. Most handlers
 * only pass the press on to settings, shop or page changes and play a sound. The shop handlers do
 * nothing when `CanShopping` is false. `StartGame` first lets `MenuManager` offer an update, and
 * then either changes the scene or tells the player that the levels are finished.
 */
#include "meta/menu/menu_bar.h"

#include "core/hub/game_center.h"
#include "core/server/server_events.h"
#include "core/time/game_time.h"
#include "meta/launch/game_launch.h"
#include "meta/menu/menu_manager.h"
#include "meta/ports/storefront_port.h"
#include "meta/settings/game_settings.h"
#include "play/campaign/level_script.h"
#include "ui/pages/page_fade.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

void MenuBar::OnCreated()
{
    Core = this;
}

void MenuBar::OnStart()
{
    // Not awaited: its short delay lets the rest of `OnStart` set up the bar before the page is
    // uncovered.
    Uncover();
    if (GameCenter::Level > 1 && GameCenter::Server)
        GameCenter::Server->Dialog();
    if (HasDailyBonus())
        DailyBonusSetup();
    SetHasProgress(LevelScript::Get().LastCurrent > 1);
    SetCanShop(GameCenter::CanShopping());
}

Task<> MenuBar::Uncover()
{
    co_await Delay(10ms);
    PageFade::PageOff();
}

Task<> MenuBar::DailyBonusSetup()
{
    using Game::Utility::TimeNow;

    if (LevelScript::Get().LastCurrent < GameCenter::DailyBonus)
        co_return;
    // With no saved time, the default lies ten minutes in the past, so the bonus counts as due at
    // once.
    const DateTime due =
        Game::Utility::DateParse(GameCenter::Store::LoadGame("DailyBonus", (TimeNow() - 10min).ToString()));
    co_await Delay(800ms);
    // Compared with the time after the delay, so a bonus that falls due during those 800 ms still
    // shows its badge.
    if (due <= TimeNow()) {
        SetDailyBonus(true);
        GameSound::PlaySFX(SoundPlayer::DAILY_BONUS);
    }
}

void MenuBar::Open(QQuickItem* panel)
{
    MessageManager::OpenPanel(panel);
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void MenuBar::OnContinue(QQuickItem* panel)
{
    MessageManager::ClosePanel(panel);
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

void MenuBar::OnHome(QQuickItem* panel)
{
    // The panel is closed, with its sound, before the scene changes.
    OnContinue(panel);
    PageFade::PreviousScene();
}

void MenuBar::OnSettings()
{
    GameLaunch::Setting();
}

void MenuBar::OnApp()
{
    // Without a settings object the press does nothing.
    if (GameSettings::Core)
        GameSettings::Core->OnApp();
}

void MenuBar::ContactUs()
{
    if (GameSettings::Core)
        GameSettings::Core->ContactByGeneral();
}

void MenuBar::Shop()
{
    if (!GameCenter::CanShopping())
        return;
    Port<StorefrontPort>()->OpenCoinShop();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void MenuBar::ShopEvent(bool isIcon)
{
    if (GameCenter::CanShopping())
        ServerEvents::SendEvents(GA_EventType::Shop, isIcon ? "OpenByICON" : "OpenByADD");
}

void MenuBar::OpenFreeCoins()
{
    if (!GameCenter::CanShopping())
        return;
    emit freeCoinsOpened();
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
    ServerEvents::SendEvents(GA_EventType::App, "FreeCoins");
}

Task<> MenuBar::StartGame()
{
    // True means that the player chose the update, and the level must not start.
    if (co_await MenuManager::ReadyUpdate())
        co_return;

    const LevelStore& campaign = LevelScript::Get();
    // Either sign is enough: a current level beyond the total, or a campaign that reports itself
    // completed.
    if (campaign.Current > GameCenter::TotalLevel || campaign.CompletedLevels())
        co_await FinishLevels();
    else
        PageFade::NextScene();
}

Task<> MenuBar::FinishLevels()
{
    const bool writes = co_await MessageManager::Confirm({
        .Farsi = true,
        .Title = "ادامه بازی",
        .LightText = "مراحل جدید در حال طراحی هستند و به\u200Cزودی منتشر می\u200Cشوند",
        .Verify = "تماس با ما",
        .Cancel = "فهرست مراحل",
        .Scale = 310,
    });
    // Only the confirming answer leads on to `ContactUs`; after the other one nothing more happens
    // here.
    if (writes)
        ContactUs();
}

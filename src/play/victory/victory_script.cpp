/*
 * Fills and shows the panel after a level, then handles its two ways on: a video for coins and the
 * return to the menu. Init sets the panel's state and branches on the language: the English
 * content gets a banner alone, and the other the fanfare with either the word guess's result or,
 * if videos are available, an offer. OfferVideo fixes the number of coins, and WatchVideo later
 * pays by it.
 */
#include "play/victory/victory_script.h"

#include "core/hub/app_bookkeeping.h"
#include "core/ports/menu_port.h"
#include "core/server/server_events.h"
#include "core/store/store_gateway.h"
#include "core/utility/language.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/currency/currency_center.h"
#include "play/ports/level_menu_port.h"
#include "play/ports/word_guess_port.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"

using Game::Utility::PersianSupport;
using NewGame::DailyGame::GameMode;

namespace {

constexpr int FirstVideoLevel = 4;
/// A player's first few videos pay more.
constexpr int GenerousVideos = 3;
constexpr int GenerousCoins = 45;
constexpr int UsualCoins = 20;
constexpr int MostCoins = 60;
/// The English campaign starts over once a level past this one has been reached.
constexpr int EnglishLoopLevel = 2;

} // namespace

void VictoryScript::Init(bool star, bool puzzle, const QStringList& letters)
{
    MenuState::PageType = MenuType::Level;
    SetStar(star);
    SetPuzzle(puzzle);
    QStringList collected = letters;
    collected.removeAll(QString());
    SetLetters(collected);
    if (!PersianSupport()) {
        VictoryBannerEnglish()->setVisible(true);
        return;
    }

    SetVictoryBanner(true);
    SetLevelVideoAd(false);
    SetDailyPasswordShow(GameCenter::GameMode == GameMode::DailyPassword);
    if (DailyPasswordShow()) {
        SetDailyPasswordWon(Port<WordGuessPort>()->IsVictory());
        SetDailyPasswordAnswer(Port<WordGuessPort>()->Reply());
    } else if (GameCenter::Server && GameCenter::Server->VideoAdsLimit() && GameCenter::Level >= FirstVideoLevel) {
        // Not awaited, so the panel opens first and the offer appears 300 ms later.
        OfferVideo();
    }
    PanelFades::Show(VictoryPanel());
}

void VictoryScript::HidePanel()
{
    VictoryPanel()->setVisible(false);
}

Task<> VictoryScript::OfferVideo()
{
    co_await Delay(300ms);
    // With GameCenter::VideoAds at 2 the offer is 45 coins, at 3 it is 20. The amount is kept so
    // that the reward matches the text on the panel.
    levelCoins_ = GameCenter::VideoAds < GenerousVideos ? GenerousCoins : UsualCoins;
    SetLevelVideoNumber(QString("<color=yellow><size=100>%1</size></color> سکه بگیر!").arg(levelCoins_));
    SetLevelVideoAd(true);
}

void VictoryScript::LevelVideo()
{
    // A second tap while a video runs must not start another, which would replace the running
    // task.
    if (!video_.IsRunning() && !MessageManager::IsChangingScene())
        video_ = WatchVideo();
}

Task<> VictoryScript::WatchVideo()
{
    // Without a watched video the offer stays, so the player can try again.
    if (!co_await GameCenter::App::VideoPlay("LEVEL_COINS_FREE", VideoPopup::Popup, false))
        co_return;
    Platform::Log::Info("Confirm Video Ad");
    ++GameCenter::VideoAdsCoinsDaily;
    SetLevelVideoAd(false);
    co_await Game::MyGame::CurrencyCenter::RewardBox({.Coins = std::min(levelCoins_, MostCoins)},
                                                     "سکه مرحله دریافت شد", "ادامه", CurrencyItems::BackgroundRed);
}

void VictoryScript::MenuGame()
{
    if (MessageManager::IsChangingScene())
        return;
    if (PersianSupport()) {
        MenuState::PageType = MenuType::Level;
        MessageManager::PreviousPage();
        Port<LevelMenuPort>()->ShowAds(GameCenter::GameMode != GameMode::Normal);
        return;
    }

    // A last level of 3 or more wipes all stored keys, not just the campaign's, and the level
    // script is then made anew.
    if (GameCenter::LastLevel > EnglishLoopLevel) {
        Game::Store::GameStore::DeleteAllKeys();
        LevelScript::Create();
    }
    MessageManager::RestartPage();
}

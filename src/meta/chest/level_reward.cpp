/*
 * Runs the chest screen from its reset to its closing. Startup clears the state, OpenChest lets
 * one pick through at a time, ChestReward draws the contents once the opening animation has had
 * its time, and PayOut stores them and flies them to the slots. The count in openId_ ties these
 * together: it decides whether a pick is free, which size of chest is drawn, whether the callback
 * is due and whether the screen may close. Clicks stay blocked from the pick until the payout has
 * ended.
 */
#include "meta/chest/level_reward.h"

#include "core/hub/app_bookkeeping.h"
#include "core/server/server_events.h"
#include "meta/menu/menu_manager.h"
#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "play/currency/currency_center.h"
#include "play/effects/game_effect.h"
#include "ui/back_key/escape_manager.h"
#include "ui/currency/coins_script.h"
#include "ui/effects/puzzle_collect.h"
#include "ui/reward/reward_script.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using namespace Platform;

namespace {

// Looks at direct children only and keeps their order, which is what matches the reward slots to
// the rewards by index.
template <typename T>
std::vector<T*> ChildrenOf(const QQuickItem* root)
{
    std::vector<T*> children;
    for (QQuickItem* item : root->childItems()) {
        if (auto* child = qobject_cast<T*>(item))
            children.push_back(child);
    }
    return children;
}

/// Stores all of it, and gives the coins for their flight.
std::unique_ptr<OwedCoins> Credit(const std::vector<LevelCollect>& rewards)
{
    // Coins may come more than once in a chest, so they are summed into a single debt, while the
    // other kinds are credited one by one.
    int coins = 0;
    for (const LevelCollect& reward : rewards) {
        if (reward.Coins())
            coins += reward.Amount;
        else
            Game::MyGame::CurrencyCenter::SetCurrency(reward.Kind, reward.Amount);
    }
    return std::make_unique<OwedCoins>(coins);
}

} // namespace

void LevelReward::OnCreated()
{
    Settings = Resources::Table<RewardList>(SettingsTable());
}

void LevelReward::OnEnable()
{
    WindowsPanel::OnEnable();
    EscapeManager::Add(this, [this] {
        if (CanClose())
            Close();
        else
            EscapeManager::Restart();
    });
}

void LevelReward::OnDisable()
{
    EscapeManager::Remove(this);
    WindowsPanel::OnDisable();
}

void LevelReward::Startup(std::function<void(bool)> callback)
{
    MenuManager::PlayMenuTop("Hide");
    if (CoinsScript::Core)
        CoinsScript::Core->FixedCoins(Coins());

    callback_ = std::move(callback);
    selectChest_ = nullptr;
    // Must be zero before BlockClick below, which works out CanClose from it; otherwise a screen
    // used before would start out closable.
    openId_ = 0;
    BlockClick(false);
    SetSelectEvent(false);
    SetCompletedEvent(false);
    for (ChestBox* chest : ChildrenOf<ChestBox>(ChestRoot()))
        chest->Reset();
    for (RewardScript* slot : ChildrenOf<RewardScript>(RewardRoot()))
        slot->setVisible(false);
}

Task<> LevelReward::OpenChest(ChestBox* box)
{
    // A chest that has been picked keeps IsOpening until Reset, so it cannot be paid twice. The
    // count allows one pick on a normal screen and two on the others.
    if (blockClick_ || box->IsOpening() || openId_ >= (Settings.NormalChest ? 1 : 2))
        co_return;

    // Blocked before the video is awaited, so that a tap on another chest meanwhile is dropped.
    BlockClick(true);
    // The first pick skips the video through the short circuit. If the video gives false, the
    // count and the chests stay as they were and only the block is lifted.
    if (openId_ == 0 || co_await GameCenter::App::VideoPlay("CHEST_FREE", VideoPopup::Chest, false)) {
        if (selectChest_)
            selectChest_->Close();
        // Raised before ChestReward, since the draw and the payout both read the new count.
        ++openId_;
        selectChest_ = box;
        box->Open();
        ShowVideoAds(false);
        SetSelectEvent(true);
        co_await ChestReward(3500ms);
    }
    BlockClick(false);
}

void LevelReward::OpenChestByVideoAd(ChestBox* box)
{
    if (!Settings.NormalChest)
        OpenChest(box);
}

void LevelReward::Close()
{
    if (!CanClose())
        return;
    // Also clears CanClose, so a second call returns at the check above.
    BlockClick(true);
    MessageManager::ClosePanel(this);
    MenuManager::PlayMenuTop("Show");
    emit closing();
}

void LevelReward::BlockClick(bool blocked)
{
    blockClick_ = blocked;
    SetCanClose(!blocked && openId_ > 0);
}

void LevelReward::ShowVideoAds(bool isShow) const
{
    for (ChestBox* chest : ChildrenOf<ChestBox>(ChestRoot())) {
        // Turning the offer off makes every chest untappable; turning it on brings back only those
        // not yet picked.
        const bool isOffered = isShow && !chest->IsOpening();
        chest->VideoAdButton(isOffered);
        chest->SetTappable(isOffered);
    }
}

Task<> LevelReward::ChestReward(Seconds timer)
{
    co_await Delay(timer);
    const std::vector<LevelCollect> rewards =
        ChestDraw{Settings, LevelScript::Get().LastCurrent, openId_}.Rewards();
    Log::Info(QString("Chest Reward %1::%2").arg(rewards.size()).arg(openId_));
    co_await PayOut(rewards);

    // Without a server no second chest is offered, and the screen then completes after the first.
    const bool video = GameCenter::Server && GameCenter::Server->VideoAdsLimit();
    if (openId_ == 1) {
        if (callback_)
            callback_(true);
        if (!Settings.NormalChest) {
            co_await Delay(300ms);
            ShowVideoAds(video);
        }
    }
    SetCompletedEvent(openId_ > 1 || Settings.JustOneChest || !video);
}

Task<> LevelReward::PayOut(std::vector<LevelCollect> rewards)
{
    // Credited before the first wait in this method, and with no wait before the signal, so that
    // leaving during the animation finds the rewards already stored.
    std::unique_ptr<OwedCoins> coins = Credit(rewards);
    if (openId_ == 1)
        emit credited();

    const std::vector<RewardScript*> places = ChildrenOf<RewardScript>(RewardRoot());
    for (size_t index = 0; RewardScript * slot : places) {
        slot->setVisible(false);
        slot->Set({}, {});
        slot->SetIconShown(false);
        slot->SetEffect(false);
        // With two rewards the slots 0 and 1 are shown and the rest stay hidden.
        slot->setVisible(index++ < rewards.size());
    }
    GameSound::PlaySFX(GetSound());

    RewardScript* coinSlot = nullptr;
    Task<> lastFlight;
    for (size_t index = 0; const LevelCollect& reward : rewards) {
        // RewardRoot needs at least as many slots as there are rewards, since at throws past the
        // end.
        RewardScript* slot = places.at(index++);
        if (reward.Coins()) {
            coinSlot = slot;
            slot->SetNumber(reward.Amount);
        }
        const Sprite icon = Collects().value(static_cast<int>(reward.Kind));
        // Not awaited, so the flights overlap, each starting 200 ms after the one before. The slot
        // gets its picture and text meanwhile, but its icon stays hidden until Collect lands.
        lastFlight = Collect(icon, slot);
        co_await Delay(200ms);
        slot->Set(icon, reward.Reward());
    }
    co_await Delay(700ms);

    if (coinSlot) {
        // The coins leave for the counter only after the last picture has landed. If coins were
        // drawn twice, the whole sum flies from the later slot.
        co_await lastFlight;
        GameEffect::CollectCoins(coinSlot, Coins()->Icon(), coinSlot->IconItem(), std::move(coins),
                                 Coins()->Effect());
    }
}

Task<> LevelReward::Collect(QString icon, RewardScript* slot)
{
    PuzzleCollect* copy = PuzzleCollect::Generate(RewardCollect(), CentreOf(selectChest_->ChestOpen()), this);
    copy->SetPuzzle(icon);
    co_await copy->FlyTo(slot->IconItem(), 300ms, 1s, 1);
    slot->SetIconShown(true);
    slot->RestartEffect();
    GameSound::PlaySFX(CollectSound());
}

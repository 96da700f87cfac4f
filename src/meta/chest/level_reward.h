#pragma once

#include "meta/chest/chest_box.h"
#include "meta/chest/chest_rules.h"
#include "ui/back_key/windows_panel.h"
#include "ui/currency/coin_pack.h"

class RewardScript;

/// The pick-a-chest screen: one chest for free, and perhaps a second for a video. Its opener calls `Startup` and
/// then fades it in. It cannot be closed before the first chest has paid.
class LevelReward : public Game::GameApp::WindowsPanel {
    Q_OBJECT
    QML_ELEMENT

    /// The table that `Settings` is read from.
    PUBLISHED(QString, SettingsTable, settingsTable)
    /// The parents of the chests and of the reward slots.
    REFERENCE(QQuickItem, ChestRoot, chestRoot)
    REFERENCE(QQuickItem, RewardRoot, rewardRoot)
    REFERENCE(QQmlComponent, RewardCollect, rewardCollect)
    REFERENCE(CoinPack, Coins, coinPack)
    /// The pictures of the rewards, in the order of `CurrencyType`.
    PUBLISHED(QStringList, Collects, collects)
    PUBLISHED(QString, GetSound, getSound)
    PUBLISHED(QString, CollectSound, collectSound)

    /// A chest has been picked.
    PUBLISHED(bool, SelectEvent, selectEvent)
    /// There is nothing more to offer.
    PUBLISHED(bool, CompletedEvent, completedEvent)
    PUBLISHED(bool, CanClose, canClose)

public:
    RewardList Settings;

    /// Resets the screen. `callback` comes once, with true, when the first chest has paid.
    void Startup(std::function<void(bool)> callback);

    Q_INVOKABLE Task<> OpenChest(ChestBox* box);
    Q_INVOKABLE void OpenChestByVideoAd(ChestBox* box);
    /// Fades the screen out and brings the menu's top bar back.
    Q_INVOKABLE void Close();

signals:
    /// The first chest's rewards have been stored, seconds before `callback`. An opener that marks the chest as
    /// taken here does so in the same commit.
    void credited();
    /// The close button or the back key has begun to close the screen.
    void closing();

private:
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    void BlockClick(bool blocked);
    void ShowVideoAds(bool isShow) const;
    Task<> ChestReward(Seconds timer);
    Task<> PayOut(std::vector<LevelCollect> rewards);
    Task<> Collect(QString icon, RewardScript* slot);

    std::function<void(bool)> callback_;
    QPointer<ChestBox> selectChest_;
    /// The chests opened since `Startup`.
    int openId_ = 0;
    bool blockClick_ = false;
};

#pragma once

#include "meta/menu/game_rate.h"
#include "meta/menu/menu_display.h"
#include "platform/widgets/animator.h"

/// The controller of the menu scene. At each start it offers, one window at a time, whatever greets the player.
class MenuManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// The introductions of the calendar, the word guess and the piggy bank.
    REFERENCE(QQuickItem, DailyGameRun, dailyGameRun)
    REFERENCE(QQuickItem, DailyPasswordRun, dailyPasswordRun)
    REFERENCE(QQuickItem, PiggyBankRun, piggyBankRun)
    /// The top bar's states, "Show" and "Hide".
    REFERENCE(Animator, MenuTop, menuTop)
    REFERENCE(MenuDisplay, Settings, settings)
    REFERENCE(GameRate, RatePrompt, gameRate)
    /// While this is set, the pages and the level button take no orders.
    PUBLISHED(bool, IsMenuOpen, isMenuOpen)

public:
    static inline Slot<MenuManager> Core;
    /// Counts the menu starts with a wheel; the golden wheel opens by itself at 0.
    static inline int IsSpinnersOpen = 0;

    /// The start-up sequence, a talk or a win's collection is running. False when there is no menu.
    static bool IsBusy();

    /// "Show" or "Hide"; nothing when there is no menu.
    static void PlayMenuTop(const QString& state);

    /// Offers a pending update, once in a run, from whichever button starts a level. True when the player takes it,
    /// so that the level must not start.
    static Task<bool> ReadyUpdate();
    Q_INVOKABLE void OpenApp();
    Q_INVOKABLE static void Invite();

private:
    /// What the steps of one start-up share.
    struct Visit {
        int Level = 0;
        bool IsSpinner = false;
        bool CanInvite = true; ///< No other window has been shown.
    };

    using Step = Task<> (MenuManager::*)();

    void OnCreated() override;
    void OnStart() override;

    Task<> Startup();
    /// Each step waits for a free screen: the player or the server may have opened a window meanwhile.
    Task<> InTurn(std::vector<Step> steps);
    Task<> AwaitArrival();
    void BeginVisit();
    Task<> ShowTutorial();
    Task<> OfferStory();
    /// Keeps a story until the player comes to the level page.
    Task<> StoryWait();
    Task<> TellStory();
    Task<> CollectUpdateBonus();
    Task<> AwaitDailyVictory();
    /// True when a mode was introduced.
    Task<bool> IntroduceDailyMode();
    Task<> AskForRating();
    Task<> OfferDailyBonus();
    Task<> WelcomeBack();
    Task<> CollectOldUsers(int hoursAway);
    Task<> OfferGoldenWheel();
    Task<> OfferLadder();
    Task<> ShowInvitation();
    Task<> ShowServerMessage();
    Task<> OfferCloudSave();

    static DisplayTutorials* GetTurorials(const QList<DisplayTutorials*>& list, int level);

    static inline bool blockReadyUpdate_ = false;
    Visit visit_;
};

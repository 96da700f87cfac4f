#pragma once

#include "core/calendar/build_days.h"
#include "core/timers/time_watch.h"
#include "daily/word_guess/friends/build_game_friends.h"
#include "daily/word_guess/friends/friends_manager.h"
#include "daily/word_guess/hub/daily_password_tutorial.h"
#include "daily/word_guess/hub/day_content.h"
#include "daily/word_guess/records/password_store.h"
#include "daily/word_guess/server/daily_password_server.h"
#include "daily/word_guess/server/game_data.h"

namespace NewGame::DailyGame::Password {

/// The word guess's page in the menu. Its class-wide part holds the saved games and the round in hand, and so
/// carries them into the level scene and back.
///
/// The sources are records/slots.cpp, hub/hub_page.cpp, hub/day_strip.cpp and friends/friend_games.cpp.
class DailyPasswordManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// How far the strip is scrolled, from 0 to 1.
    PUBLISHED(double, StripScroll, stripScroll)
    /// What the countdown counts towards.
    PUBLISHED(QString, TimerName, timerName)
    /// Today's answer; empty until it is won.
    PUBLISHED(QString, PaswordToday, paswordToday)
    /// Today's game was lost, and the next comes with the roll-over.
    PUBLISHED(bool, DayLost, dayLost)
    PUBLISHED(QString, FriendsIcon, friendsIcon)

    /// The template of a day, and the row that holds the days.
    REFERENCE(QQmlComponent, Day, day)
    REFERENCE(QQuickItem, Group, group)
    REFERENCE(Game::Events::TimeWatch, PasswordTimeWatch, passwordTimeWatch)
    REFERENCE(NewGame::DailyGame::Password::BuildGameFriends, BuildGame, buildGame)
    REFERENCE(NewGame::DailyGame::Password::FriendsManager, FriendsList, friendsList)
    REFERENCE(NewGame::DailyGame::Password::DailyPasswordTutorial, Tutorials, tutorials)

public:
    using GameData = Game::Friends::GameData;

    static constexpr int CAPACITY_GAMEFRIENDS = 40;

    static inline Slot<DailyPasswordManager> Core;
    static inline std::optional<GameServer> GAME_SERVER;
    /// Slot 0 is the daily series, and each of the others a friend's challenge.
    static inline std::array<PasswordStore, CAPACITY_GAMEFRIENDS + 1> LevelStore;

    // The round that is being played, or about to be.
    static inline int GameId = 0; ///< Its slot.
    static inline DailyLevel Level;
    static inline BuildCrossLevel PUZZLE_CONTENT;
    static inline int CALENDAR_LEVEL = 0; ///< Tells the board whether its saved record is of this round.
    static inline QString GameName;

    /// The daily word was won in this run, and no game lost since.
    static inline bool IsPasswordVictory = false;
    /// The page has finished showing a win and its gift.
    static inline bool CompletedVictory = false;

    /// Fetches the configuration. False, after a dialog that says why, when the mode may not open.
    static Task<bool> Content();
    /// An analytics event of this mode.
    static void SendEvent(const QString& name);

    // The slots.
    static PasswordStore& Series() { return LevelStore.front(); }
    /// Adds the records' own form to their keys' rule.
    static void Guard();
    static void LoadGame(int id);
    static void SaveGame(int id);
    static void SetVictory(int row, int seconds);
    static void SetLost();
    /// Starts the round's clock and saves that, unless it has been started before.
    static void StartTimer();
    static DateTime GetStartDate();
    /// The slot that holds this challenge, or else the first free one.
    static std::optional<int> GetIndex(const QString& code);
    /// Gives the challenge a slot, keeping any progress, and saves it. `nonPlay` marks the player's own.
    static std::optional<int> AddNewGame(const GameData& challenge, bool nonPlay);
    static bool Delete(const QString& code);

    // The page.
    Q_INVOKABLE Task<> PlayGame();
    Q_INVOKABLE void StopScrolling() { scroll_.Cancel(); }

    // Friend games.
    static Task<std::optional<GameData>> ConnectFriends(Game::Friends::InviteType type, GameData request);
    Q_INVOKABLE Task<> PlayFriends();
    Q_INVOKABLE Task<> PlayRandomUsers();
    Q_INVOKABLE Task<> GameBuildOpen();
    /// Fetches a challenge and offers to start it. `onlyplay` is for one that is in the list already.
    Task<> GetAGameByFriends(QString code, bool onlyplay, bool randomUser);
    /// Registers the player's own challenge.
    Task<bool> SetAGameForFrineds(GameData challenge);
    Task<bool> UserReport(QString code, bool onlyplay);

private:
    void OnEnable() override;

    static bool WasEverOpened();
    static void NextDay();
    static void InstallPuzzle(const DailyLevel& level, const QString& id, const QString& title);

    Task<> Startup();
    void GameTimeSetup();
    Task<> ShowPassword();
    Task<> OfferOtherGames();
    Task<bool> LoadLevel(LevelType type);
    Task<> OpenBoard(int slot, int levelNumber, QString eventName);

    Task<> UpdateDay(int giftDay);
    void DrawStrip();
    /// Null for a day outside the strip.
    DayContent* CellOf(int day) const;
    Task<> ScrollSetup();
    Task<> OpenGift(DayContent* cell, int day);
    Task<> CollectGift(int day);
    Task<> MarkWonDay();

    Task<> PlayRandomUsersByVideoAds();
    Task<> OfferFetchedGame(GameData challenge, bool onlyplay, bool randomUser);
    Task<> AnnounceCreatedGame(QString code);
    Task<> PlayFriendNow(GameData challenge);
    /// False for a code too short to be one, and after the capacity dialog when the list is full.
    bool MayAskFor(const QString& code, bool onlyplay);
    Task<> CapacityDialog();

    ::NewGame::DailyGame::DailyGame::BuildDays buildDay_;
    std::vector<DayContent*> dayList_;
    Task<> scroll_;
};

} // namespace NewGame::DailyGame::Password

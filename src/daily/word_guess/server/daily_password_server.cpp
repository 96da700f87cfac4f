/*
 * Fetches the word guess's configuration and its level records. Get hands the addresses from
 * GetServer to PassGate and returns what it yields, while Level goes straight to the ServerEvents
 * address and lets a record out only after checking its answer.
 */
#include "daily/word_guess/server/daily_password_server.h"

#include "core/server/server_events.h"
#include "daily/word_guess/friends/challenge_rules.h"
#include "platform/data/settings.h"

namespace NewGame::DailyGame::Password::DailyPasswordServer {

QStringList GetServer(const QString& name)
{
    using Platform::Settings::HttpUrl;
    const QString path = '/' + ServerEvents::GameName() + '/' + name;
    // The first two addresses carry the game's name in their path; ServerEvents::GetUrl is given
    // the bare name.
    return QStringList{HttpUrl("SecondWeb", path), HttpUrl("MainWeb", path)} + ServerEvents::GetUrl(name);
}

Task<std::optional<GameServer>> Get()
{
    return PassGate<GameServer>({.Category = GA_EventType::DailyPassword,
                                 .Title = "بـازی چـالش",
                                 .ClosedTitle = "چالش روزانه",
                                 .OfflineText = "برای ورود به بـازی چـالش به اینترنت متصل شوید",
                                 .TipsKey = "DailyPasswordTips",
                                 .TipsDelay = 2s},
                                GetServer("dailypassword.json"));
}

Task<std::optional<DailyLevel>> Level(QString date, LevelType type)
{
    // For friends, a date of 14030115 gives dailypassword/friends/14030115.json.
    const QString file = type == LevelType::Daily ? DayFilePath(date) : "friends/" + date + ".json";
    const auto level = (co_await FetchRecord<DailyLevel>(ServerEvents::GetUrl("dailypassword/" + file))).Value;
    // The board's keyboard is fixed, so an answer with a letter that it lacks could never be typed.
    const bool isPlayable =
        level && IsPlayable({.Question = {{.Reply = level->Reply}}}) && IsTypable(level->Reply, ChallengeKeys());
    // To the caller, a record that fails the check looks the same as one that never arrived.
    co_return isPlayable ? level : std::nullopt;
}

} // namespace NewGame::DailyGame::Password::DailyPasswordServer

/*
 * Fetches the calendar's configuration, its daily puzzles and their media, and turns unusable
 * content into an empty result. Get hands its mirrors and texts to the shared gate. Level fetches
 * a day's record and checks that the board can play it; GetAssets then walks that puzzle's
 * questions and loads each photo or sound through GetPhoto and GetSound. The fetches are
 * coroutines that take their names and puzzle by value, so the data outlives each wait.
 */
#include "daily/calendar/daily_game_server.h"

#include "core/server/server_events.h"
#include "core/url/game_url.h"
#include "platform/data/settings.h"
#include "play/content/answers.h"
#include "play/content/word_cross.h"

#include <QUrl>

namespace NewGame::DailyGame::DailyGame::DailyGameServer {
namespace {

using Game::URL::GameURL;
namespace Settings = Platform::Settings;

constexpr int MediaTimeoutSeconds = 15;

QStringList GetServer(const QString& name)
{
    QStringList mirrors;
    for (const char* host : {"SecondWeb", "MirrorA", "MirrorB", "MainWeb"})
        mirrors << Settings::HttpUrl(host, '/' + ServerEvents::GameName() + '/' + name);
    return mirrors;
}

QStringList GetHttpsUrl(const QString& name)
{
    const QString path = "/server/" + ServerEvents::GameName() + '/' + name;
    return {Settings::HttpsUrl("MirrorA", path), Settings::HttpsUrl("MirrorB", path)};
}

/// The name comes from a downloaded file, so it may neither leave its folder nor start a query.
std::optional<QString> MediumPath(const QString& folder, const QString& name)
{
    // Whole segments are compared: "a/../b" is refused, while "a..b" passes.
    if (name.split(u'/').contains(".."))
        return std::nullopt;
    // Slashes stay as separators and the rest is escaped, so a "?" becomes "%3F" and remains part
    // of the name.
    return "dailygame/contents/" + folder + '/' + QString::fromLatin1(QUrl::toPercentEncoding(name, "/"));
}

} // namespace

Task<std::optional<DailyServer>> Get()
{
    return PassGate<DailyServer>({.Category = GA_EventType::DailyGame,
                                  .Title = "بازی روزانه",
                                  .ClosedTitle = "بازی روزانه",
                                  .OfflineText = "برای ورود به بازی روزانه به اینترنت متصل شوید",
                                  .TipsKey = "DailyGameTips",
                                  .TipsDelay = 2500ms},
                                 GetServer("dailygame.json"));
}

Task<std::optional<PuzzleDaily>> Level(int date)
{
    const QStringList mirrors = ServerEvents::GetUrl("dailygame/" + DayFilePath(QString::number(date)));
    const std::optional file = (co_await FetchRecord<PuzzleDaily>(mirrors)).Value;
    // The board's keyboard is fixed, so an answer with a letter that it lacks could never be typed.
    const auto isTypable = [keys = WordCross::Keys()](const Questions& question) {
        // Strikes out the letters that the keyboard has; anything left cannot be typed. With only
        // the keys a and b, the reply "abc" leaves "c" and fails.
        return NormaliseReply(question.Reply)
            .removeIf([&keys](QChar letter) { return keys.contains(letter); })
            .isEmpty();
    };
    // The test of file comes first, as the others read through it. One question that cannot be
    // typed rejects the whole day.
    const bool isPlayable = file && IsPlayable({.Question = file->Levels.Question}) &&
                            std::ranges::all_of(file->Levels.Question, isTypable);
    co_return isPlayable ? file : std::nullopt;
}

Task<Sprite> GetPhoto(QString name)
{
    const std::optional path = MediumPath("photo", name);
    // A refused name sends no request and gives an empty picture, which GetAssets takes for a
    // failure.
    if (!path)
        co_return {};
    GameURL request(MediaTimeoutSeconds);
    const std::optional picture = co_await request.GetTexture(ServerEvents::GetUrl(*path + ".jpg"));
    co_return picture ? picture->Sprite : Sprite();
}

Task<AudioClip> GetSound(QString name)
{
    const std::optional path = MediumPath("sound", name);
    if (!path)
        co_return {};
    // Unlike a photo, a sound gets no extension added, so its name must carry one if the file has
    // it.
    co_return co_await GameURL(MediaTimeoutSeconds).GetAudio(GetHttpsUrl(*path));
}

// Loads one medium at a time and stops at the first failure. A puzzle without media gives an empty
// list, which is a success and differs from nothing.
Task<std::optional<std::vector<DailyAssets>>> GetAssets(BuildCrossLevel puzzle)
{
    std::vector<DailyAssets> assets;
    for (int row = 0; row < std::ssize(puzzle.Question); ++row) {
        // The lower-case name also forms the path, so "Pic3" is requested as "pic3".
        const QString name = puzzle.Question[row].Asset.toLower();
        if (name.contains("pic")) {
            const Sprite photo = co_await GetPhoto(name);
            if (photo.isEmpty())
                co_return std::nullopt;
            // The row ties the medium to its question. A name with both "pic" and "sound" in it
            // adds two entries with the same Id.
            assets.push_back({.Id = row, .Photo = photo});
        }
        if (name.contains("sound")) {
            const AudioClip sound = co_await GetSound(name);
            if (sound.isEmpty())
                co_return std::nullopt;
            assets.push_back({.Id = row, .Sound = sound});
        }
    }
    co_return assets;
}

} // namespace NewGame::DailyGame::DailyGame::DailyGameServer

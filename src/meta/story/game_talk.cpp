/*
 * Parses talk files into `GameTalk` values and tells which of their lines can be skipped.
 * `ParseTalk` lowers the keys of the file and of each line before they are looked up, and turns
 * exceptions into an empty result, so the helpers may simply throw. Rewards stay text until
 * `BundleOf` converts them.
 */
#include "meta/story/game_talk.h"

namespace Game::Story {
namespace {

using Platform::FindJsonField;
using Platform::ReadJsonField;

// Both lists follow the order of their enums, since an index found here is cast to the enum:
// "AfterChapter" reads as 1.
const QStringList StartupNames{"AfterLevel", "AfterChapter", "AfterReadStory"};
const QStringList CharacterNames{"Velmorinta", "Zirezo", "Zoviridodaro"};

// Throws when `object` is not a JSON object. Of keys that differ only in case, one remains.
Json WithLowerCaseKeys(const Json& object)
{
    Json lowered = Json::object();
    for (const auto& [key, value] : object.get_ref<const Json::object_t&>())
        lowered[QString::fromStdString(key).toLower().toStdString()] = value;
    return lowered;
}

/// A number, which may be written as text or as one of `names`.
int ReadNumber(const Json& object, const char* key, const QStringList& names = {})
{
    const Json* value = FindJsonField(object, key);
    if (!value)
        return 0;

    const auto text = value->get<QString>();
    // With the character names, "zirezo" gives 1, as does "1". Other text that is no integer
    // throws, which discards the whole talk.
    for (int index = 0; index < names.size(); ++index) {
        if (names[index].compare(text, Qt::CaseInsensitive) == 0)
            return index;
    }
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber)
        throw std::invalid_argument(key);
    return number;
}

Talks ReadLine(const Json& source)
{
    const Json json = WithLowerCaseKeys(source);
    Talks line{
        .Character = static_cast<CharaterType>(ReadNumber(json, "character", CharacterNames)),
        .Pose = ReadNumber(json, "pose"),
        .Object = ReadNumber(json, "object"),
        .Event = ReadNumber(json, "event"),
        .StartupEvent = ReadNumber(json, "startupevent"),
    };
    ReadJsonField(json, "talk", line.Talk);
    ReadJsonField(json, "button", line.Button);
    if (const Json* reward = FindJsonField(json, "reward")) {
        for (const auto& [kind, amount] : reward->get_ref<const Json::object_t&>())
            line.Reward[QString::fromStdString(kind)] =
                amount.is_string() ? amount.get<QString>() : DumpJson(amount);
    }
    return line;
}

std::optional<GameTalk> ReadTalk(const Json& source)
{
    const Json json = WithLowerCaseKeys(source);
    const Json* lines = FindJsonField(json, "story");
    if (!lines || !lines->is_array())
        return std::nullopt;

    GameTalk talk{.Startup = static_cast<StartupType>(ReadNumber(json, "startup", StartupNames)),
                  .Level = ReadNumber(json, "level")};
    ReadJsonField(json, "name", talk.Name);
    std::ranges::transform(*lines, std::back_inserter(talk.Story), ReadLine);
    return talk;
}

} // namespace

// The first two lines cannot be skipped, nor can a line right before one that is not plain. From 2
// upwards `line` must exist, because it indexes `Story`.
bool GameTalk::CanSkip(int line) const
{
    constexpr int FirstSkippable = 2;
    return line >= FirstSkippable && Story[line].IsPlain() && (!HasLine(line + 1) || Story[line + 1].IsPlain());
}

int GameTalk::SkipFrom(int line) const
{
    const auto stop = std::find_if_not(Story.begin() + line + 1, Story.end(), std::mem_fn(&Talks::IsPlain));
    return stop == Story.end() ? line : static_cast<int>(stop - Story.begin()) - 1;
}

std::optional<GameTalk> ParseTalk(const QString& text)
{
    try {
        // Malformed text becomes a null value, which is no object and so ends in the catch below.
        return ReadTalk(ParseJson(text).value_or(Json()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

MyGame::Purchases BundleOf(const RewardMap& reward)
{
    // A kind missing from the map gives an empty string, which `toInt` turns into 0.
    return MyGame::Purchases::FromAmounts([&reward](const char* kind) { return reward.value(kind).toInt(); });
}

QString NameOf(StartupType startup)
{
    const int number = static_cast<int>(startup);
    // A file may give a number outside the list, such as 7, which is then named "7".
    return StartupNames.value(number, QString::number(number));
}

} // namespace Game::Story

/*
 * Checks the talks between characters against the registry of stories and the packed assets, and
 * the book stories for a place to cut them. The registry is read first, because the objects and
 * events that a talk's lines refer to are listed in its row there. The rows are keyed by the path
 * of the talk's file, the same form in which Inspection::Files lists it.
 */
#include "packer/checks/inspection.h"

namespace Packer {
namespace {

constexpr const char* Registry = "game/tables/stories.json";

/// `entry` is the story's row in the registry; a stand-in talk has none, and so no objects or events.
void CheckLine(Inspection& inspection, const Json& line, const Json& entry, const QString& place)
{
    static const QStringList Characters{"mahtab", "nasir", "kaveh"};
    // Character 1 with pose 2 asks for "game/art/characters/nasir_2". A number outside the list
    // gives "nobody" in place of a name, and a missing number counts as 0.
    const QString pose = QString("game/art/characters/%1_%2")
                             .arg(Characters.value(line.value("Character", 0), "nobody"))
                             .arg(line.value("Pose", 0));
    inspection.Require(inspection.HasAsset(pose), place, "the pose " + pose + " does not exist");

    for (const auto& [index, list] :
         {std::pair{"Object", "Objects"}, {"Event", "Events"}, {"StartupEvent", "StatupEvents"}})
        inspection.Require(line.value(index, 0) <= std::ssize(entry.value(list, Json())), place,
                           QString("%1 %2 does not exist").arg(index).arg(line.value(index, 0)));

    const QString button = TextAt(line, "Button");
    // "***" marks a line without a button, which only a start-up event can move on.
    inspection.Require(button != "***" || line.value("StartupEvent", 0) > 0, place,
                       "a line without a button needs a start-up event to go on");
    if (!line.value("Reward", Json()).empty())
        inspection.Require(!button.isEmpty() && line.value("Event", 0) <= 0, place,
                           "a line with a reward needs a button label and no event");
}

/// Returns the registry's rows by the file of their talk.
std::map<QString, Json> CheckRegistry(Inspection& inspection)
{
    std::map<QString, Json> entries;
    inspection.WithJson(Registry, [&](const Json& registry) {
        for (const char* list : {"NormalStory", "SpecialStory"})
            for (const Json& entry : registry.at(list)) {
                const QString talk = "game/GAMESTORY/" + TextAt(entry, "Name");
                const QString place = QString("%1, %2").arg(Registry, TextAt(entry, "Name"));
                // emplace() does the storing as well as the test: on a second listing it returns
                // false and the first row is kept.
                inspection.Require(entries.emplace(talk + ".json", entry).second, place, "is listed twice");
                inspection.RequireAsset(talk, place);
                for (const Json& object : entry.value("Objects", Json()))
                    inspection.RequireAsset("game/" + QString::fromStdString(object), place);
            }
    });
    return entries;
}

} // namespace

void CheckStories(Inspection& inspection)
{
    const auto entries = CheckRegistry(inspection);
    for (const QString& file : inspection.Files("game/GAMESTORY/"))
        inspection.WithJson(file, [&](const Json& talk) {
            // An empty object and not null, because value() in CheckLine throws on anything but an
            // object.
            const Json entry = entries.contains(file) ? entries.at(file) : Json::object();
            for (int number = 1; const Json& line : talk.at("Story"))
                CheckLine(inspection, line, entry, file + QString(", line %1").arg(number++));
        });

    for (const QString& file : inspection.Files("game/BOOKSTORY/"))
        inspection.WithText(file, [&](const QString& story) {
            inspection.Require(story.contains(u'.'), file, "sharing a story needs a \".\" to cut it at");
        });
}

} // namespace Packer

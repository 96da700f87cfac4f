/*
 * Looks up a chapter's antique and its picture in a JSON resource, with empty values for whatever
 * is absent.
 */
#include "meta/level_page/puzzles.h"

#include "platform/data/resources.h"
#include "platform/device/log.h"

using namespace Platform;

Sprite Puzzles::Picture() const
{
    const Sprite picture = "GamePuzzle/" + Puzzle;
    if (Resources::Exists(picture))
        return picture;
    Log::Error("There is no picture " + picture);
    return {};
}

Puzzles GPuzzles::OfChapter(int chapter) const
{
    return chapter >= 1 && chapter <= std::ssize(Puzzle) ? Puzzle[chapter - 1] : Puzzles{};
}

GPuzzles GetPuzzles()
{
    // The resource is read and parsed on each call, so keep the result for several lookups.
    return FromJson<GPuzzles>(Resources::Text("LEVELS/GAME_PUZZLES").value_or(QString())).value_or(GPuzzles{});
}

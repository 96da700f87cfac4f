/*
 * Records each opened address in the journal and shows it on the simulated sheet, with the game
 * paused behind it; Open returns without waiting for the player's choice.
 */
#include "platform/desktop/desktop_links.h"

#include "platform/desktop/simulated_sheet.h"
#include "platform/device/journal.h"

namespace Platform::Desktop {

void DesktopLinks::Open(const QString& url)
{
    Journal::Record("link", {{"url", url}});
    SimulatedSheet::Core->Ask({.Title = "پیوند · Link",
                               .Text = url,
                               .Choices = {{"return", "بازگشت · Return"}},
                               .LeavesGame = true,
                               .OneLine = true});
}

} // namespace Platform::Desktop

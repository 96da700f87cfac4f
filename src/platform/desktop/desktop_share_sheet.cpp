/*
 * Shows the text and file to be shared on the simulated sheet and reports the player's choice
 * through the request's callback. Show checks and records the request, then starts Present, which
 * waits for the answer.
 */
#include "platform/desktop/desktop_share_sheet.h"

#include "platform/desktop/simulated_sheet.h"
#include "platform/device/journal.h"

#include <QFileInfo>

namespace Platform::Desktop {
namespace {

// Takes the request by value, because it is still needed after Show has returned and the caller's
// object may be gone.
Task<> Present(ShareRequest request)
{
    // For /tmp/score.png and no package this reads "score.png → any app".
    const QString attachment = QString("%1 → %2").arg(QFileInfo(request.File).fileName(),
                                                      request.Package.isEmpty() ? "any app" : request.Package);
    const QString choice =
        co_await SimulatedSheet::Core->Ask({.Title = "اشتراک\u200Cگذاری · Share",
                                            .Text = request.Text + "\n\n" + attachment,
                                            .Choices = {{"send", "ارسال · Send"}, {"cancel", "لغو · Cancel"}},
                                            .LeavesGame = true});
    if (request.Callback)
        request.Callback(choice == "send" ? ShareResult::Shared : ShareResult::NotShared, request.Package);
}

} // namespace

bool DesktopShareSheet::Show(const ShareRequest& request)
{
    // A refused request leaves no journal record and never reaches its callback; the return value
    // alone tells the caller.
    if (!Works || !SimulatedSheet::Core || !QFileInfo::exists(request.File))
        return false;

    Journal::Record("share", {{"file", request.File},
                              {"title", request.Title},
                              {"subject", request.Subject},
                              {"text", request.Text},
                              {"package", request.Package}});
    Present(request);
    return true;
}

} // namespace Platform::Desktop

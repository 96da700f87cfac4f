/*
 * Writes a picture as a PNG into the data folder and hands its path, with the share's text, to the
 * share sheet. Both ways in produce an optional file name, and `Share` gives false when it is
 * empty, so a failed capture or write does not reach the sheet. Captures are numbered by a count
 * kept in the preferences and each new one removes its predecessor, whereas a logo is written
 * under its plain name.
 */
#include "meta/share/share_app.h"

#include "core/utility/screenshot.h"
#include "platform/data/files.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/device/port.h"
#include "platform/time/wait.h"

#include <QBuffer>
#include <QFile>

using namespace Platform;

namespace Game::Share {
namespace {

constexpr auto CaptureCountKey = "ShareScreen";

QString PictureFile(const QString& name)
{
    return Device().DataFolder + '/' + name + ".png";
}

std::optional<QByteArray> CaptureAsPng()
{
    QBuffer png;
    if (!Game::Utility::TakeScreenshot(1).save(&png, "PNG"))
        return std::nullopt;
    return png.data();
}

} // namespace

Task<bool> ShareApp::ShareScreen()
{
    return Share(GetScreen());
}

Task<bool> ShareApp::ShareLogo()
{
    return Share(WriteLogo());
}

QString ShareApp::GetTraget(Game::Share::Target target)
{
    switch (target) {
    case Target::WhatsApp: return "com.whatsapp";
    case Target::Telegram: return "org.telegram.messenger";
    case Target::Instagram: return "com.instagram.android";
    default: return {};
    }
}

std::optional<QString> ShareApp::GetScreen()
{
    // Each capture gets a new name, or the receiving app might show the one that it has cached.
    const int count = Prefs::GetInt(CaptureCountKey);
    // With a stored count of 4 the new file's name ends in 5. The count moves on only after the
    // file is written, so a failed attempt keeps the earlier capture and uses the same number
    // again.
    const QString file = PictureFile(Logo + QString::number(count + 1));
    const std::optional<QByteArray> png = CaptureAsPng();
    if (!png || !ReplaceFile(file, *png))
        return std::nullopt;

    // The capture before this one may bear another logo's name.
    QFile::remove(lastCapture_.isEmpty() ? PictureFile(Logo + QString::number(count)) : lastCapture_);
    // A later run starts with an empty `lastCapture_` and finds this file again from the logo's
    // name and this count.
    Prefs::Set(CaptureCountKey, count + 1);
    lastCapture_ = file;
    return file;
}

std::optional<QString> ShareApp::WriteLogo() const
{
    const QString file = PictureFile(Logo);
    const std::optional<QByteArray> png = Resources::Bytes(Logo);
    return png && ReplaceFile(file, *png) ? std::optional(file) : std::nullopt;
}

// `file` is taken by value because the coroutine suspends, and a reference to the caller's
// temporary would not outlive that.
Task<bool> ShareApp::Share(std::optional<QString> file)
{
    if (!file) {
        Log::Error("The picture to share could not be written");
        co_return false;
    }

    const ShareRequest request{.File = *file,
                               .Title = Name,
                               .Subject = Subject,
                               .Text = Description,
                               .Package = GetTraget(Target),
                               .Callback = Callback};
    co_await Delay(100ms);
    co_return Port<ShareSheetPort>()->Show(request);
}

} // namespace Game::Share

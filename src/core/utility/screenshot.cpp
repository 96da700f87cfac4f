#include "core/utility/screenshot.h"

#include "core/security/device_files.h"
#include "platform/scene/display.h"

namespace Game::Utility {

QImage TakeScreenshot(double resolution)
{
    const QImage screen = Platform::Display::Instance()->Capture();
    if (screen.isNull())
        return {};
    const QSize size(static_cast<int>(screen.width() / resolution), static_cast<int>(screen.height() / resolution));
    return screen.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB888);
}

void TakeScreenshotToFile(const QString& path, double resolution)
{
    Security::WriteTextureToFile(path, TakeScreenshot(resolution), TextureType::JPG);
}

} // namespace Game::Utility

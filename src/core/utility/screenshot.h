#pragma once

#include <QImage>

namespace Game::Utility {

/// A picture of the screen, its size divided by `resolution`.
QImage TakeScreenshot(double resolution = 1.5);
/// The same as a JPEG file.
void TakeScreenshotToFile(const QString& path, double resolution = 1.5);

} // namespace Game::Utility

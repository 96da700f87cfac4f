#pragma once

#include <QString>

namespace Packer {

/// The SVG file drawn at its own size and encoded as `format`, "jpg" or "png". Throws when it cannot be.
QByteArray RenderPicture(const QString& svgPath, const QString& format);

} // namespace Packer

#pragma once

#include <QImage>
#include <QString>

/// Names a picture: a resource path such as "art/currency/coin", or what `Sprites::Keep` returned. Empty for none.
using Sprite = QString;

namespace Platform::Sprites {

/// Makes a picture that was downloaded or captured available to show. Keeping a key again replaces its picture.
Sprite Keep(const QString& key, const QImage& image);

/// Shows a picture that changes from frame to frame, such as a clip's: it stays in memory, is never cached, and
/// gives way to the next one of its key.
Sprite Frame(const QString& key, const QImage& image);

/// Invalid when there is no such picture.
QSizeF NaturalSize(const Sprite& sprite);

/// The picture stretched to this size; null when there is no such picture.
QImage Render(const Sprite& sprite, QSize pixels);

} // namespace Platform::Sprites

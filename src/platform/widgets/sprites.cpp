#include "platform/widgets/sprites.h"

#include "platform/data/resources.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace Platform::Sprites {
namespace {

constexpr qsizetype CacheBytes = 16 << 20;

QHash<Sprite, QImage> kept;
QHash<Sprite, QSizeF> naturalSizes;

QImage Bitmap(const Sprite& sprite)
{
    return kept.contains(sprite) ? kept.value(sprite) : QImage(Resources::FileOf(sprite));
}

bool IsDrawing(const Sprite& sprite)
{
    return Resources::FileOf(sprite).endsWith(".svg");
}

QImage Draw(const Sprite& sprite, QSize pixels)
{
    if (!IsDrawing(sprite))
        return Bitmap(sprite).scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(Resources::FileOf(sprite)).render(&painter);
    return image;
}

} // namespace

Sprite Keep(const QString& key, const QImage& image)
{
    // The name changes with the picture, so that nothing shows or caches the old one under it.
    const QString prefix = "kept/" + key + '#';
    const Sprite sprite = prefix + QString::number(qHashBits(image.constBits(), image.sizeInBytes()));
    kept.removeIf([&prefix](const auto& entry) { return entry.key().startsWith(prefix); });
    kept.insert(sprite, image);
    return sprite;
}

QSizeF NaturalSize(const Sprite& sprite)
{
    if (sprite.startsWith("kept/"))
        return kept.value(sprite).size();
    if (!Resources::Exists(sprite))
        return {};
    if (!naturalSizes.contains(sprite)) {
        naturalSizes.insert(sprite, IsDrawing(sprite) ? QSvgRenderer(Resources::FileOf(sprite)).viewBoxF().size()
                                                      : QSizeF(Bitmap(sprite).size()));
    }
    return naturalSizes.value(sprite);
}

QImage Render(const Sprite& sprite, QSize pixels)
{
    if (pixels.isEmpty() || NaturalSize(sprite).isEmpty())
        return {};

    static QCache<QString, QImage> cache(CacheBytes);
    const QString key = QString("%1 %2 ").arg(pixels.width()).arg(pixels.height()) + sprite;
    if (const QImage* cached = cache.object(key))
        return *cached;
    QImage image = Draw(sprite, pixels);
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Platform::Sprites

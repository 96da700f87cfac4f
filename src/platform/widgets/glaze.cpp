/*
 * Draws a tile as four rounded shapes laid one over another, and keeps the images so that tiles of
 * equal look share one. A changed property only asks for an update; `Draw` runs when the base
 * class next builds its node. It looks in the cache first and calls `Paint` on a miss. A cached
 * image keeps its identity when copied, so the base class can share one texture too.
 */
#include "platform/widgets/glaze.h"

#include <QCache>
#include <QPainter>

namespace Platform {
namespace {

constexpr qsizetype CacheBytes = 1 << 20;

void FillRounded(QPainter& painter, const QRectF& rect, double radius, const QBrush& brush)
{
    // Half the shorter side is the limit: a 200 by 60 rect asked for 48 gets 30. The inner `max`
    // keeps the bounds in order when the rims have left a negative size.
    radius = std::clamp(radius, 0.0, std::max(0.0, std::min(rect.width(), rect.height()) / 2));
    painter.setBrush(brush);
    painter.drawRoundedRect(rect, radius, radius);
}

QLinearGradient Downwards(const QRectF& rect, const QGradientStops& stops)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    gradient.setStops(stops);
    return gradient;
}

} // namespace

Glaze::Glaze(QQuickItem* parent) : RasterItem(parent)
{
    for (auto changed : {&Glaze::toneChanged, &Glaze::radiusChanged, &Glaze::depthChanged, &Glaze::rimChanged})
        connect(this, changed, this, &QQuickItem::update);
}

RasterItem::Raster Glaze::Draw(double pixelsPerUnit)
{
    // The keys of a keyboard and the cells of a board are alike.
    static QCache<QString, QImage> cache(CacheBytes);
    // Holds each value that `Paint` reads. A new property that alters the look must join it, or a
    // tile would show an image drawn for another.
    const QString key = QString::asprintf("%g %g %g %g %g %g %x", width(), height(), pixelsPerUnit, Radius(),
                                          Depth(), Rim(), Tone().rgba());
    if (const QImage* cached = cache.object(key))
        return {*cached, boundingRect()};

    QImage image((size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Taken from the image and not from `pixelsPerUnit`, since its size was rounded to whole
    // pixels and the tile has to fill them exactly.
    painter.scale(image.width() / width(), image.height() / height());
    Paint(painter);
    painter.end();
    cache.insert(key, new QImage(image), image.sizeInBytes());
    return {image, boundingRect()};
}

void Glaze::Paint(QPainter& painter) const
{
    const QMarginsF rim(Rim(), Rim(), Rim(), Rim());
    // With the default rim and depth, a tile 100 high has a side of 88, a face of 74 and a shine
    // of 62.
    const QRectF side = boundingRect() - rim;
    const QRectF face = side.adjusted(0, 0, 0, -Depth());
    const QRectF shine = face - rim;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    FillRounded(painter, boundingRect(), Radius(), Tone().darker(250));
    FillRounded(painter, side, Radius() - Rim(), Tone().darker(155));
    FillRounded(painter, face, Radius() - Rim(),
                Downwards(face, {{0, Tone().lighter(130)}, {0.55, Tone()}, {1, Tone().darker(110)}}));
    FillRounded(painter, shine, Radius() - 2 * Rim(),
                Downwards(shine, {{0, QColor(255, 255, 255, 80)}, {0.45, QColor(255, 255, 255, 0)}}));
}

} // namespace Platform

/*
 * Draws a sprite for the item: its natural size is fitted by the fill mode, rendered at that many
 * pixels, then cropped, mirrored and tinted in that order. Property changes ask for a new drawing,
 * and a new source is also looked up so that a wrong name is logged.
 */
#include "platform/widgets/picture.h"

#include "platform/data/resources.h"
#include "platform/device/log.h"

#include <QPainter>

namespace Platform {

Picture::Picture(QQuickItem* parent) : RasterItem(parent)
{
    for (auto changed :
         {&Picture::sourceChanged, &Picture::fillChanged, &Picture::mirroredChanged, &Picture::tintChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &Picture::sourceChanged, this, &Picture::CheckSource);
}

void Picture::CheckSource() const
{
    // Kept pictures and frames are not resources, so `NaturalSize` is asked about them.
    if (!Source().isEmpty() && !Resources::Exists(Source()) && !Sprites::NaturalSize(Source()).isValid())
        Log::Fault("There is no picture " + Source());
}

RasterItem::Raster Picture::Draw(double pixelsPerUnit)
{
    const QSizeF natural = Sprites::NaturalSize(Source());
    if (natural.isEmpty() || size().isEmpty())
        return {};

    // Indexed by `FillMode`, so the order must match the enum.
    constexpr std::array Aspects{Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};
    // A 200 by 100 sprite in a 100 by 100 item becomes 100 by 50 with `Fit`, stays 200 by 100 with
    // `Cover` and is squeezed to 100 by 100 with `Stretch`.
    QRectF rect({}, natural.scaled(size(), Aspects[Fill()]));
    rect.moveCenter(boundingRect().center());
    QImage image = Sprites::Render(Source(), (rect.size() * pixelsPerUnit).toSize());
    if (image.isNull())
        return {};

    if (Fill() == Cover) {
        // The rect begins left of or above the item, so its negated corner is where the item lies
        // in the image. Rounding may reach a pixel too far, which `copy` would fill with clear
        // pixels; the intersection prevents that.
        image = image.copy(QRectF(-rect.topLeft() * pixelsPerUnit, size() * pixelsPerUnit).toRect() & image.rect());
        rect = boundingRect();
    }
    if (Mirrored())
        image.mirror(true, false);
    if (Tint().alpha() > 0) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        // Keeps the image's own alpha, so clear pixels stay clear.
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), Tint());
    }
    return {image, rect};
}

} // namespace Platform

#include "platform/widgets/raster_item.h"

#include "platform/scene/display.h"

#include <QQuickWindow>
#include <QSGImageNode>

namespace Platform {
namespace {

/// Small things rarely sit on whole pixels and are often scaled up by an animation, so they get pixels to spare.
double Oversampling(QSizeF pixels)
{
    return pixels.width() * pixels.height() < 300 * 300 ? 2 : 1;
}

} // namespace

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(Display::Instance(), &Display::pixelsPerUnitChanged, this, &QQuickItem::update);
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        update();
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    delete node;
    if (!isVisible())
        return nullptr;
    const double pixelsPerUnit = Display::Instance()->PixelsPerUnit();
    const Raster raster = Draw(pixelsPerUnit * Oversampling(size() * pixelsPerUnit));
    if (raster.Image.isNull())
        return nullptr;

    QSGImageNode* image = window()->createImageNode();
    image->setTexture(window()->createTextureFromImage(raster.Image, QQuickWindow::TextureCanUseAtlas));
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setSourceRect(raster.Image.rect());
    image->setRect(raster.Rect);
    return image;
}

} // namespace Platform

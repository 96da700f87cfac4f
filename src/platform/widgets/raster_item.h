#pragma once

#include <QQuickItem>

namespace Platform {

/// An item shown as an image that is drawn for the window's pixels, and only while the item is visible.
class RasterItem : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit RasterItem(QQuickItem* parent = nullptr);

    /// The textures that the items of all windows hold now; items that show the same image share one.
    static int TextureCount();

protected:
    struct Raster {
        QImage Image;
        QRectF Rect; ///< Where the image goes, in the item's coordinates.
    };

    virtual Raster Draw(double pixelsPerUnit) = 0;

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
};

} // namespace Platform

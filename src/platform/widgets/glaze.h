#pragma once

#include "platform/scene/properties.h"
#include "platform/widgets/raster_item.h"

#include <QColor>

namespace Platform {

/// A raised, glazed tile of one colour: the face of buttons, keys and badges.
class Glaze : public Platform::RasterItem {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QColor, Tone, tone, QColor(0x1F, 0xA6, 0xA0))
    PUBLISHED(double, Radius, radius, 48)
    /// The height of the side that shows below the face.
    PUBLISHED(double, Depth, depth, 14)
    /// The width of the dark edge.
    PUBLISHED(double, Rim, rim, 6)

public:
    explicit Glaze(QQuickItem* parent = nullptr);

private:
    Raster Draw(double pixelsPerUnit) override;
    void Paint(QPainter& painter) const;
};

} // namespace Platform

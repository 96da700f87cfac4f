#pragma once

#include "platform/scene/properties.h"
#include "platform/widgets/raster_item.h"
#include "platform/widgets/sprites.h"

#include <QColor>

namespace Platform {

/// Shows a sprite, centred in the size that it is given.
class Picture : public Platform::RasterItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum FillMode { Fit, Cover, Stretch };
    Q_ENUM(FillMode)

    PUBLISHED(QString, Source, source)
    PUBLISHED(FillMode, Fill, fill, Fit)
    PUBLISHED(bool, Mirrored, mirrored)
    /// Laid over the picture's own shape, as strongly as the colour is opaque.
    PUBLISHED(QColor, Tint, tint, Qt::transparent)

public:
    explicit Picture(QQuickItem* parent = nullptr);

private:
    Raster Draw(double pixelsPerUnit) override;
    void CheckSource() const;
};

} // namespace Platform

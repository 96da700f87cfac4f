#pragma once

#include "platform/scene/properties.h"
#include "platform/widgets/raster_item.h"

/// A picture cut into `Count` pieces, of which it shows a run, numbered in the order in which they are laid.
class Jigsaw : public Platform::RasterItem {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Source, source)
    PUBLISHED(int, Count, count)
    PUBLISHED(int, First, first)
    /// One past the last piece shown.
    PUBLISHED(int, End, end)
    /// Outlines the places of the other pieces too.
    PUBLISHED(bool, ShowsGaps, showsGaps)

public:
    explicit Jigsaw(QQuickItem* parent = nullptr);

    Q_INVOKABLE QPointF CentreOfPiece(int piece) const;

private:
    Raster Draw(double pixelsPerUnit) override;
};

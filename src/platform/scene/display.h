#pragma once

#include "platform/scene/properties.h"

#include <QQuickItem>

namespace Platform {

/// The design canvas as the window shows it.
class Display final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    /// The content is Persian: layouts start at the right and digits are Persian.
    PUBLISHED(bool, RightToLeft, rightToLeft, true)
    /// What a notch or a system bar takes from the canvas, in design units.
    PUBLISHED(double, SafeTop, safeTop)
    PUBLISHED(double, SafeBottom, safeBottom)
    /// Device pixels to a design unit.
    PUBLISHED(double, PixelsPerUnit, pixelsPerUnit, 1)

public:
    static constexpr double Width = 1440;
    static constexpr double LeastHeight = 2560;
    static constexpr double GreatestHeight = 3360;

    static Display* Instance();
    static Display* create(QQmlEngine*, QJSEngine*);

    QQuickItem* Canvas() const { return canvas_; }
    /// Scales and centres the canvas in its window, now and whenever that is resized.
    void Show(QQuickItem* canvas);

    /// The size of the canvas in device pixels.
    QSize PixelSize() const;
    /// A picture of the canvas as it is now.
    QImage Capture() const;

private:
    Display() = default;

    void Fit();

    QPointer<QQuickItem> canvas_;
};

} // namespace Platform

/*
 * Fits a canvas of fixed design width into a window of any shape. Show adopts the canvas and ties
 * Fit to changes of the window's size and screen; Fit then sets the canvas's size, scale and
 * place, and publishes the pixel ratio that PixelSize and Capture rely on.
 */
#include "platform/scene/display.h"

#include <QQuickWindow>

namespace Platform {

Display* Display::Instance()
{
    static Display display;
    return &display;
}

Display* Display::create(QQmlEngine*, QJSEngine*)
{
    // The instance is a static, which the QML engine must not delete.
    QJSEngine::setObjectOwnership(Instance(), QJSEngine::CppOwnership);
    return Instance();
}

void Display::Show(QQuickItem* canvas)
{
    canvas_ = canvas;
    // Scaling from the top left keeps position() at the visible corner, as Fit and Capture assume.
    canvas->setTransformOrigin(QQuickItem::TopLeft);
    canvas->setClip(true);
    connect(canvas->window(), &QWindow::widthChanged, this, &Display::Fit);
    connect(canvas->window(), &QWindow::heightChanged, this, &Display::Fit);
    connect(canvas->window(), &QWindow::screenChanged, this, &Display::Fit);
    Fit();
}

QSize Display::PixelSize() const
{
    return ((canvas_ ? canvas_->size() : QSizeF(Width, LeastHeight)) * PixelsPerUnit()).toSize();
}

QImage Display::Capture() const
{
    if (!canvas_)
        return {};
    const QPointF corner = canvas_->position() * canvas_->window()->effectiveDevicePixelRatio();
    return canvas_->window()->grabWindow().copy(QRect(corner.toPoint(), PixelSize()));
}

void Display::Fit()
{
    if (!canvas_ || canvas_->window()->size().isEmpty())
        return;
    const QSizeF room = canvas_->window()->size();
    // A 1920x1080 window asks for a height of 810, raised to 2560. The scale is then 1080 / 2560,
    // about 0.42, and side margins of about 656 centre the canvas.
    const QSizeF size(Width, std::clamp(Width * room.height() / room.width(), LeastHeight, GreatestHeight));
    const double scale = std::min(room.width() / size.width(), room.height() / size.height());
    const QSizeF margins = (room - size * scale) / 2;

    canvas_->setSize(size);
    canvas_->setScale(scale);
    canvas_->setPosition({std::round(margins.width()), std::round(margins.height())});
    SetPixelsPerUnit(scale * canvas_->window()->effectiveDevicePixelRatio());
}

} // namespace Platform

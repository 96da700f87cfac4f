#include "packer/picture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace Packer {

QByteArray RenderPicture(const QString& svgPath, const QString& format)
{
    constexpr int JpegQuality = 90;

    QSvgRenderer svg(svgPath);
    if (!svg.isValid() || svg.defaultSize().isEmpty())
        throw std::runtime_error("its source is not an SVG with a size");

    const bool jpeg = format == u"jpg";
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();

    QBuffer encoded;
    if (!image.save(&encoded, qPrintable(format), jpeg ? JpegQuality : -1))
        throw std::runtime_error("cannot encode the picture");
    return encoded.data();
}

} // namespace Packer

#pragma once

#include "platform/scene/properties.h"
#include "platform/widgets/raster_item.h"

#include <QColor>

namespace Platform {

class TextBlock;

/// What a Persian reader is shown of a text's numbers: Persian digits, the Persian thousands and decimal separators
/// and percent sign. A code of capitals and digits keeps its Latin digits.
QString PersianNumerals(QString text);

/// Text in either language. Left without a size it takes the size of its text; given one, it shrinks the text to
/// fit.
class Label : public Platform::RasterItem {
    Q_OBJECT
    QML_ELEMENT

public:
    /// `Start` is where a reader of the text begins.
    enum Alignment { Start, Centre, End };
    Q_ENUM(Alignment)

    PUBLISHED(QString, Text, text)
    PUBLISHED(double, TextSize, size, 60)
    PUBLISHED(QColor, Color, color, QColor(0x3A, 0x22, 0x10))
    PUBLISHED(bool, Bold, bold)
    /// The colour of a border round the letters, for text on pictures and buttons.
    PUBLISHED(QColor, OutlineColor, outline, Qt::transparent)
    PUBLISHED(bool, Wrap, wrap)
    /// Cuts a line that is too long short with an ellipsis, in place of shrinking the text: for addresses.
    PUBLISHED(bool, Elide, elide)
    PUBLISHED(double, LineHeight, lineHeight, 1.5)
    PUBLISHED(Alignment, Align, align, Centre)
    PUBLISHED(Alignment, VerticalAlign, verticalAlign, Centre)
    /// Shows tags as they are: for text from a server or another player.
    PUBLISHED(bool, Plain, plain)
    /// Keeps Latin digits in Persian content: for codes and addresses.
    PUBLISHED(bool, LatinDigits, latinDigits)
    /// Font families, most wanted first.
    PUBLISHED(QStringList, Families, families, "Noto Sans Arabic", "Noto Sans", "Noto Color Emoji")

public:
    explicit Label(QQuickItem* parent = nullptr);

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    Raster Draw(double pixelsPerUnit) override;

    void Measure();
    std::unique_ptr<TextBlock> LayOut(double scale) const;
    std::unique_ptr<TextBlock> LayOutToFit() const;
};

} // namespace Platform

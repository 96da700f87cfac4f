#pragma once

#include "platform/widgets/markup.h"

#include <QTextLayout>

class QPainter;

namespace Platform {

/// Styled text, shaped and broken into lines. It runs from the right when it holds any Persian letter.
class TextBlock {
public:
    struct Style {
        QStringList Families;
        bool Bold = false;
        double Scale = 1;
        double LineHeight = 1.5; ///< As a multiple of a line's greatest size.
        double Width = 0;
        bool Wrap = false;
        bool Elide = false; ///< Cuts each line at `Width`.
    };

    TextBlock(const std::vector<Markup::Span>& spans, const Style& style);

    QSizeF Size() const { return size_; }
    bool IsRightToLeft() const { return layout_.textOption().textDirection() == Qt::RightToLeft; }

    /// Moves each line within the block: 0 is flush left, 0.5 centred and 1 flush right.
    void Align(double share);
    QPainterPath Outline() const;
    void Draw(QPainter& painter) const { layout_.draw(&painter, {}); }

private:
    void BreakLines(const Style& style);

    QTextLayout layout_;
    QSizeF size_;
};

} // namespace Platform

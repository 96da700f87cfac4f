/*
 * Lays spans out as lines and tells their size. The constructor joins the spans into one text with
 * a format range for each, picks the direction, shortens lines if asked, and has `BreakLines`
 * place them. `Align` then moves the lines sideways within the size found, so it needs the
 * finished layout and has to come before `Outline`, which takes the glyphs where they stand.
 */
#include "platform/widgets/text_block.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>

namespace Platform {
namespace {

/// Lines are placed by size alone: the fonts' own heights differ by script and leave room for stacked marks.
constexpr double BaselineBelowMiddle = 0.3;

QFont FontOf(const Markup::Span& span, const TextBlock::Style& style)
{
    QFont font(style.Families);
    // Whole pixels, and at least one, as Qt refuses a size of 0: 60 at a scale of 0.93 is 55.8 and
    // becomes 56.
    font.setPixelSize(std::max(1, qRound(span.Size * style.Scale)));
    font.setBold(style.Bold || span.Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int GreatestSizeIn(const QTextLine& line, const QTextLayout& layout)
{
    int size = 0;
    for (const QTextLayout::FormatRange& range : layout.formats()) {
        // True where the range and the line share a character; ranges that only touch the line do
        // not count.
        if (range.start < line.textStart() + line.textLength() && range.start + range.length > line.textStart())
            size = std::max(size, range.format.font().pixelSize());
    }
    // No range reaches the line of an empty text, which takes the first span's size.
    return size > 0 ? size : layout.font().pixelSize();
}

} // namespace

TextBlock::TextBlock(const std::vector<Markup::Span>& spans, const Style& style)
{
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const Markup::Span& span : spans) {
        QTextCharFormat format;
        format.setFont(FontOf(span, style));
        if (span.Color.isValid())
            format.setForeground(span.Color);
        formats.push_back({static_cast<int>(text.size()), static_cast<int>(span.Text.size()), format});
        text += span.Text;
    }

    // A single Arabic letter makes the whole block right-to-left, even when a Latin word comes
    // first.
    const bool isPersian =
        std::ranges::any_of(text, [](QChar letter) { return letter.direction() == QChar::DirAL; });
    // Absolute, so that left stays left in right-to-left text too and `Align` alone decides where
    // lines go.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(isPersian ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(style.Wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setUseDesignMetrics(true);

    if (style.Elide) {
        const QFontMetricsF metrics(FontOf(spans.empty() ? Markup::Span() : spans.front(), style));
        QStringList lines = text.split('\n');
        for (QString& line : lines)
            line = metrics.elidedText(line, Qt::ElideRight, style.Width);
        text = lines.join('\n');
        // The text may have become shorter, so ranges are cut at its end: with 10 characters left,
        // a range of 5 from 8 keeps 2, and one from 12 keeps none.
        for (QTextLayout::FormatRange& range : formats)
            range.length = std::clamp(static_cast<int>(text.size()) - range.start, 0, range.length);
    }
    // A separator breaks the line inside one layout, which a newline does not. It is one character
    // for one, so the ranges still fit.
    layout_.setText(text.replace('\n', QChar::LineSeparator));
    layout_.setFont(FontOf(spans.empty() ? Markup::Span() : spans.front(), style));
    layout_.setFormats(formats);
    layout_.setTextOption(option);
    BreakLines(style);
}

void TextBlock::BreakLines(const Style& style)
{
    constexpr double Unbounded = 1e5;
    size_ = {0, 0};
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(style.Wrap ? style.Width : Unbounded);
        const double textSize = GreatestSizeIn(line, layout_);
        const double height = textSize * style.LineHeight;
        // The position is the line's top, so the ascent is taken off the wanted baseline. At size
        // 60 and line height 1.5 a line is 90 high and its baseline lies 45 + 18 = 63 below its
        // top edge.
        line.setPosition({0, size_.height() + height / 2 + textSize * BaselineBelowMiddle - line.ascent()});
        size_ = {std::max(size_.width(), line.naturalTextWidth()), size_.height() + height};
    }
    layout_.endLayout();
}

void TextBlock::Align(double share)
{
    for (int index = 0; index < layout_.lineCount(); ++index) {
        QTextLine line = layout_.lineAt(index);
        line.setPosition({(size_.width() - line.naturalTextWidth()) * share, line.y()});
    }
}

QPainterPath TextBlock::Outline() const
{
    QPainterPath path;
    for (const QGlyphRun& run : layout_.glyphRuns()) {
        const QRawFont font = run.rawFont();
        // Colour emoji are bitmaps.
        if (font.familyName().contains("Emoji"))
            continue;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // Each glyph's path is drawn about its own origin, so it is moved to its place in the
        // layout.
        for (qsizetype index = 0; index < glyphs.size(); ++index)
            path.addPath(font.pathForGlyph(glyphs[index]).translated(positions[index]));
    }
    return path;
}

} // namespace Platform

/*
 * Measures a text to give the item its implicit size, and draws it, shrunk where it does not fit,
 * into an image. Changes that can alter the text's extent go to `Measure`, which lays it out at
 * full scale; changes of look alone only ask for a new drawing. `Draw` gets its block from
 * `LayOutToFit`, which tries `LayOut` at smaller and smaller scales. Measuring and drawing both go
 * through `LayOut`, so they agree on tags, numerals and line breaks.
 */
#include "platform/widgets/label.h"

#include "platform/scene/display.h"
#include "platform/widgets/text_block.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

namespace Platform {
namespace {

constexpr double OutlineShare = 0.17;

/// A verb's prefix is often typed as a word of its own, but a line must not end with it.
void KeepVerbsWhole(QString& text)
{
    // Matches only at the start of a word, with or without the first letter; the space after it
    // becomes a no-break space.
    static const QRegularExpression Prefix(R"((?<!\S)(ن?می) )");
    text.replace(Prefix, "\\1\u00A0");
}

/// All that the natural size of a label's text depends on.
QString MeasureKey(const Label& label, double wrapWidth)
{
    // One bit for each choice: a bold label that elides, in a left-to-right display, has 1 + 8 =
    // 9.
    const int flags = label.Bold() | label.Plain() << 1 |
                      (Display::Instance()->RightToLeft() && !label.LatinDigits()) << 2 | label.Elide() << 3;
    return QString::asprintf("%d %g %g %g ", flags, label.TextSize(), label.LineHeight(), wrapWidth) +
           label.Families().join(',') + '\n' + label.Text();
}

} // namespace

QString PersianNumerals(QString text)
{
    // A code in the middle of a sentence stays as it has to be typed.
    static const QRegularExpression CodeOrDigit("(?=[0-9]*[A-Z])[A-Z0-9]{5,}|([0-9])");
    // The matches run over a copy because `text` is written to meanwhile. One character replaces
    // one, so the offsets stay right.
    for (const QRegularExpressionMatch& match : CodeOrDigit.globalMatch(QString(text))) {
        // A code matches without the group, whose start is then -1, and is passed over whole:
        // "AB12C" stays as it is, while the 7 of "7 days" is replaced.
        if (const qsizetype digit = match.capturedStart(1); digit >= 0)
            text[digit] = QChar(u'\u06F0' + text.at(digit).digitValue());
    }
    // Between Persian digits a Latin comma or point would read as punctuation.
    static const QRegularExpression Separator("(?<=[\u06F0-\u06F9])[,.](?=[\u06F0-\u06F9])");
    // Comes after the digits, as the pattern looks for Persian ones: both marks in "1,250.5" are
    // replaced, but a full stop after the last digit is not.
    for (const QRegularExpressionMatch& match : Separator.globalMatch(QString(text)))
        text[match.capturedStart()] = text.at(match.capturedStart()) == u',' ? u'\u066C' : u'\u066B';
    return text.replace(u'%', u'\u066A');
}

Label::Label(QQuickItem* parent) : RasterItem(parent)
{
    for (auto changed :
         {&Label::textChanged, &Label::sizeChanged, &Label::boldChanged, &Label::wrapChanged, &Label::elideChanged,
          &Label::lineHeightChanged, &Label::plainChanged, &Label::latinDigitsChanged, &Label::familiesChanged})
        connect(this, changed, this, &Label::Measure);
    for (auto changed :
         {&Label::colorChanged, &Label::outlineChanged, &Label::alignChanged, &Label::verticalAlignChanged})
        connect(this, changed, this, &QQuickItem::update);
    // The direction decides whether numerals are Persian, and those differ in width.
    connect(Display::Instance(), &Display::rightToLeftChanged, this, &Label::Measure);
}

void Label::componentComplete()
{
    RasterItem::componentComplete();
    Measure();
}

void Label::geometryChange(const QRectF& now, const QRectF& before)
{
    RasterItem::geometryChange(now, before);
    // Without a width of its own the label takes the text's, and measuring again would change
    // nothing.
    if ((Wrap() || Elide()) && widthValid() && now.width() != before.width())
        Measure();
}

void Label::Measure()
{
    // Properties are set one by one while a scene loads; `componentComplete` measures once when
    // they are all there.
    if (!isComponentComplete())
        return;
    // Every load of a scene measures the same few hundred texts.
    static QCache<QString, QSizeF> known(1500);
    const bool wraps = (Wrap() || Elide()) && widthValid();
    const QString key = MeasureKey(*this, wraps ? width() : -1);
    // An empty text still takes the height of one line, 60 * 1.5 = 90 by default, so a layout does
    // not jump when text arrives.
    if (!known.contains(key))
        known.insert(key, new QSizeF(Text().isEmpty() ? QSizeF(0, TextSize() * LineHeight()) : LayOut(1)->Size()));
    const QSizeF natural = *known.object(key);

    // A wrapped text's width follows from the label's, so offering it back would make a loop.
    const double naturalWidth = wraps ? implicitWidth() : std::ceil(natural.width());
    setImplicitSize(naturalWidth, std::ceil(natural.height()));
    update();
}

std::unique_ptr<TextBlock> Label::LayOut(double scale) const
{
    std::vector spans =
        Plain() ? std::vector{Markup::Span{.Text = Text(), .Size = TextSize()}} : Markup::Parse(Text(), TextSize());
    // Follows the parsing of tags, since Persian digits would keep `<size=60>` from being read as
    // a tag.
    if (Display::Instance()->RightToLeft() && !LatinDigits()) {
        for (Markup::Span& span : spans) {
            span.Text = PersianNumerals(span.Text);
            KeepVerbsWhole(span.Text);
        }
    }
    return std::make_unique<TextBlock>(spans, TextBlock::Style{.Families = Families(),
                                                               .Bold = Bold(),
                                                               .Scale = scale,
                                                               .LineHeight = LineHeight(),
                                                               .Width = width(),
                                                               .Wrap = Wrap() && widthValid(),
                                                               .Elide = Elide() && widthValid()});
}

std::unique_ptr<TextBlock> Label::LayOutToFit() const
{
    constexpr double LeastScale = 0.25;
    constexpr double Step = 0.93;
    if (Elide())
        return LayOut(1);
    // Each try is 7% smaller and breaks the lines anew. The first scale below the least, about
    // 0.23 after 20 steps, is returned whether it fits or not, which ends the loop.
    for (double scale = 1;; scale *= Step) {
        auto block = LayOut(scale);
        if (scale < LeastScale || (block->Size().width() <= width() + 1 && block->Size().height() <= height() + 1))
            return block;
    }
}

RasterItem::Raster Label::Draw(double pixelsPerUnit)
{
    if (Text().isEmpty() || QQuickItem::size().isEmpty())
        return {};
    const auto block = LayOutToFit();
    // 0 is the left edge and 1 the right: `Start` gives 0 for a left-to-right text and 1 for a
    // right-to-left one, `Centre` 0.5 for both.
    const double across = block->IsRightToLeft() ? 1 - int{Align()} / 2.0 : int{Align()} / 2.0;
    block->Align(across);

    // Negative where even the smallest text is too large; centred text then sticks out equally on
    // both sides.
    const QSizeF room = QQuickItem::size() - block->Size();
    const QPointF corner(room.width() * across, room.height() * int{VerticalAlign()} / 2.0);
    // Letters and their border may reach beyond the lines' box. At size 60 this leaves 24 units on
    // each side, of which the border's outer half takes about 5.
    const double overhang = TextSize() * 0.4;
    const QRectF rect = QRectF(corner, block->Size()).adjusted(-overhang, -overhang, overhang, overhang);

    QImage image((rect.size() * pixelsPerUnit).toSize(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(image.width() / rect.width(), image.height() / rect.height());
    painter.translate(overhang, overhang);
    if (OutlineColor().alpha() > 0) {
        const QPen pen(OutlineColor(), TextSize() * OutlineShare, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        // Stroked before the letters are drawn, so that they cover the inner half of the stroke
        // and keep their weight.
        painter.strokePath(block->Outline(), pen);
    }
    painter.setPen(Color());
    block->Draw(painter);
    painter.end();
    return {image, rect};
}

} // namespace Platform

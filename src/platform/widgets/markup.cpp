/*
 * Splits a text at its tags into spans that carry the colour, size and weight in force there.
 * `Parse` keeps a stack of colours and one of sizes, so an end tag brings back the enclosing
 * value; bold is a single flag and does not nest. `Escape` puts a character after each `<`, which
 * keeps the pattern in `Parse` from matching there.
 */
#include "platform/widgets/markup.h"

namespace Platform::Markup {
namespace {

QColor ColourOf(const QString& value)
{
    // Pure yellow cannot be read on parchment; this amber can, and on dark grounds too.
    if (value == "yellow")
        return {0xD9, 0x7B, 0x06};
    // Alpha comes last in a tag and first in Qt.
    const bool hasAlpha = value.startsWith('#') && value.size() == 9;
    // "#11223380" becomes "#80112233".
    return {hasAlpha ? '#' + value.right(2) + value.mid(1, 6) : value};
}

double SizeOf(QStringView value, double baseSize)
{
    constexpr double GreatestSize = 600;
    const bool isShare = value.endsWith('%');
    const bool isStep = value.startsWith('+') || value.startsWith('-');
    const double number = (isShare ? value.chopped(1) : value).toDouble();
    // From a base of 60, "80%" gives 48, "+10" gives 70 and "45" gives 45.
    const double size = isShare ? baseSize * number / 100 : isStep ? baseSize + number : number;
    // A value that is no number reads as 0 and so ends at the base size.
    return size >= 1 ? std::min(size, GreatestSize) : baseSize;
}

template <typename T>
void Pop(std::vector<T>& stack)
{
    // The bottom entry is the value outside all tags. A stray end tag must leave it, as `Parse`
    // reads `back()` without asking whether there is one.
    if (stack.size() > 1)
        stack.pop_back();
}

} // namespace

std::vector<Span> Parse(const QString& text, double baseSize)
{
    if (!text.contains('<'))
        return {{.Text = text, .Size = baseSize}};

    static const QRegularExpression tags(R"re(<(?:(color|size)="?([#\w.%+-]+)"?|(b|/b|/color|/size))>)re");
    std::vector<Span> spans;
    std::vector colours{QColor()};
    std::vector sizes{baseSize};
    bool bold = false;
    qsizetype position = 0;
    const auto addTextUpTo = [&](qsizetype end) {
        if (end > position)
            spans.push_back({text.sliced(position, end - position), colours.back(), sizes.back(), bold});
    };

    for (const QRegularExpressionMatch& tag : tags.globalMatch(text)) {
        // The text before a tag belongs to the old values, so it is added before the tag changes
        // them.
        addTextUpTo(tag.capturedStart());
        position = tag.capturedEnd();
        // Only one of the two groups takes part in a match; the other is empty.
        const QString name = tag.captured(1) + tag.captured(3);
        const QString value = tag.captured(2);
        if (name == "color") {
            colours.push_back(ColourOf(value));
        } else if (name == "size") {
            // Counted from the base and not from the enclosing size, so "80%" inside `<size=100>`
            // is still 48 for a base of 60.
            sizes.push_back(SizeOf(value, baseSize));
        } else if (name == "/color") {
            Pop(colours);
        } else if (name == "/size") {
            Pop(sizes);
        } else {
            bold = name == "b";
        }
    }
    addTextUpTo(text.size());
    return spans;
}

QString Escape(QString text)
{
    // A word joiner has no width.
    return text.replace('<', QStringLiteral(u"<\u2060"));
}

} // namespace Platform::Markup

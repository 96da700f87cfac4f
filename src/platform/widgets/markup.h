#pragma once

#include <QColor>
#include <QString>

#include <vector>

/// The tags that labels understand: `<color=#RRGGBB>`, `<size=60>` (or `+10`, `80%`) and `<b>`. Anything else is
/// text.
namespace Platform::Markup {

struct Span {
    QString Text;
    QColor Color; ///< Invalid: the label's own.
    double Size = 0;
    bool Bold = false;

    bool operator==(const Span&) const = default;
};

std::vector<Span> Parse(const QString& text, double baseSize);

/// For text from a server or another player that goes inside ours: it looks the same, but holds no tag.
QString Escape(QString text);

} // namespace Platform::Markup

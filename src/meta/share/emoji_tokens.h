#pragma once

#include <QStringList>

/// Replaces "[1]" with the first of `emoji`, "[2]" with the second, and so on.
inline QString ReplaceEmojiTokens(QString text, const QStringList& emoji)
{
    for (int index = 0; index < emoji.size(); ++index)
        text.replace(QString("[%1]").arg(index + 1), emoji[index]);
    return text;
}

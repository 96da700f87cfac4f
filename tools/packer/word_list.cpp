#include "packer/word_list.h"

#include <algorithm>

namespace Packer {

QString Normalise(QString answer)
{
    return answer.remove(u' ').replace(u'آ', u'ا').replace(u'ئ', u'ی');
}

QByteArray BuildWordList(const QStringList& candidates, const QString& keyboard)
{
    constexpr QChar HalfSpace = u'\u200C';
    const auto onKeyboard = [&](QChar letter) { return keyboard.contains(letter); };

    QStringList words;
    for (QString word : candidates) {
        // The keyboard has neither the half-space nor the Arabic forms of yeh and kaf.
        word.remove(HalfSpace).remove(u' ').replace(u'\u064A', u'ی').replace(u'\u0643', u'ک');
        const QString typed = Normalise(word);
        if (typed.size() >= ShortestWord && typed.size() <= LongestWord &&
            std::all_of(typed.begin(), typed.end(), onKeyboard))
            words.append(word);
    }
    words.sort();
    words.removeDuplicates();
    return words.join(u'\n').toUtf8() + '\n';
}

} // namespace Packer

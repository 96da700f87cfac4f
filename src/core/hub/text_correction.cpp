/*
 * Fills labels with text whose digits are Persian unless the label keeps Latin ones. The label
 * functions all end in FixedTextLines, the tasks after a short wait. The advertisement functions
 * forward to the same code, except that their plain-text correction converts digits.
 */
#include "core/hub/text_correction.h"

#include "core/utility/text_tools.h"
#include "platform/time/wait.h"
#include "platform/widgets/label.h"

using Game::Utility::PersianNumberUtility::ToPersianDigits;

namespace WordGame::GameCenter::Language {

QString TextCorrection(const QString& text)
{
    return text;
}

QString NumberCorrection(const QString& text, bool forceFarsi)
{
    return forceFarsi ? ToPersianDigits(text) : text;
}

void FixedTextLines(Platform::Label* label, const QString& text)
{
    if (label)
        label->SetText(label->LatinDigits() ? text : ToPersianDigits(text));
}

Task<> TextCorrection(Platform::Label* label, QString text)
{
    FixedTextLines(label, {});
    return Farsi(label, std::move(text));
}

// The text is taken by value because it is needed after the wait, when a caller's string may be
// gone.
Task<> Farsi(Platform::Label* label, QString text)
{
    // An empty text clears the label before the wait, not only after it.
    if (text.isEmpty())
        FixedTextLines(label, {});
    co_await Delay(5ms);
    FixedTextLines(label, text);
}

} // namespace WordGame::GameCenter::Language

namespace Game::Ads::Language::Farsi {

QString TextCorrection(const QString& text)
{
    return ToPersianDigits(text);
}

Task<> TextCorrection(Platform::Label* label, QString text)
{
    return WordGame::GameCenter::Language::TextCorrection(label, std::move(text));
}

Task<> Persian(Platform::Label* label, QString text)
{
    return WordGame::GameCenter::Language::Farsi(label, std::move(text));
}

} // namespace Game::Ads::Language::Farsi

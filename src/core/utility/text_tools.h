#pragma once

#include <QStringList>

namespace Game::Utility {

/// Persian and Arabic-Indic digits become Latin ones.
QString ConvertPersianDigitsToEnglish(QString text);

namespace PersianNumberUtility {
/// The digits as a label draws them in Persian (`Platform::PersianNumerals`): a code keeps its own.
QString ToPersianDigits(QString text);
} // namespace PersianNumberUtility

/// Only the digits of the text, of any script.
QString GetNumbers(QString text);
/// Only its letters.
QString GetStrings(QString text);

/// "1,234,567"
QString FormatNumberWithCommas(qint64 number);
/// At least two digits.
QString NumberFormatter(int number);
/// "3 از 8", the one form of a count towards a goal: the count comes first, as a Persian reader takes it, and no
/// "/" that would read as a fraction or a decimal mark.
QString CountText(qint64 count, qint64 goal);
/// "+12", the one form of an amount gained. The sign stands where the reader begins, at the right of a Persian
/// number and the left of an English one, whether the label holds the amount alone or within a sentence.
QString GainText(qint64 amount);
qint64 GetToman(qint64 rials);

QByteArray GetBytes(const QString& text);
QString GetString(const QByteArray& bytes);
QStringList GetLinesString(const QString& text);
QString ReverseString(QString text);

/// Another player's text without the controls that embed, override or isolate a direction (U+202A to U+202E and
/// U+2066 to U+2069), so that it cannot turn the text around it. Take it where such text arrives.
QString WithoutDirectionControls(QString text);

} // namespace Game::Utility

/*
 * Finds Persian words written without the half-space they need, in the JSON and text files below
 * "game/" and "server/". A table of wrong and right spellings is built once from the word lists.
 * Each text is searched for every wrong spelling as a whole word, and each hit becomes a finding
 * that shows the right one. MissingHalfSpaces does the search by itself, for any text.
 */
#include "packer/checks/inspection.h"

namespace Packer {
namespace {

constexpr QChar HalfSpace = u'\u200C';

/// Words that read as misprints when their half-space, written "+" here, is joined up or left as a space.
constexpr const char* HalfSpacedWords[]{
    "می+شود",   "می+شوند",    "می+شه",      "نمی+شود",   "نمی+شه",    "می+کند",      "می+کنید",     "می+کنی",
    "می+دهد",   "می+دهید",    "می+دی",      "می+خواهید", "می+خوای",   "می+خوام",     "می+خواد",     "می+توانید",
    "می+تونی",  "می+تونه",    "می+تونین",   "می+رسند",   "می+رسه",    "می+زنه",      "می+بره",      "می+خوره",
    "می+گیرد",  "می+باشد",    "می+باشند",   "می+فته",    "نمی+مونن",  "نمی+دانم",    "بازی+ها",     "بازی+های",
    "بچه+ها",   "عتیقه+ها",   "عتیقه+های",  "عتیقه+ی",   "جایزه+ها",  "جایزه+های",   "جایزه+هات",   "خانواده+ی",
    "گردونه+ی", "داستان+ها",  "داستان+های", "حکایت+ها",  "حکایت+های", "چالش+ها",     "چالش+های",    "فرصت+ها",
    "کاوش+های", "ناگفته+های", "قابلیت+های", "جواب+ها",   "مرحله+ای",  "سکه+ای",      "هیجان+انگیز", "سه+شنبه",
    "پنج+شنبه", "برمی+گردیم", "انتخاب+شده", "طی+شده",    "به+زودی",   "به+روز کنید", "به+روزرسانی",
};

/// Old spellings that drop the «ه» of «به» along with its half-space.
constexpr struct {
    const char* Wrong;
    const char* Right;
} OldSpellings[]{
    {"بزودی", "به+زودی"},
    {"بروز کنید", "به+روز کنید"},
    {"بروز رسانی", "به+روزرسانی"},
    {"بروزرسانی", "به+روزرسانی"},
};

struct Misprint {
    QString Wrong;
    QString Right;
};

const QList<Misprint>& Misprints()
{
    static const QList<Misprint> misprints = [] {
        QList<Misprint> list;
        for (const char* word : HalfSpacedWords) {
            const QString right = QString::fromUtf8(word).replace(u'+', HalfSpace);
            list.append({QString(right).remove(HalfSpace), right});
            list.append({QString(right).replace(HalfSpace, u' '), right});
        }
        // These are listed in pairs because the missing letter cannot be derived by taking out a
        // half-space.
        for (const auto& [wrong, right] : OldSpellings)
            list.append({QString::fromUtf8(wrong), QString::fromUtf8(right).replace(u'+', HalfSpace)});
        return list;
    }();
    return misprints;
}

bool InWord(QChar letter)
{
    // The half-space counts as part of a word, so a misprint that is joined to more letters by one
    // is not taken as whole.
    return letter.isLetterOrNumber() || letter.isMark() || letter == HalfSpace;
}

/// Whether `text` holds `word` whole, and not as a part of a longer word.
bool HoldsWord(const QString& text, const QString& word)
{
    // A hit inside a longer word does not end the search. "می شود" is also found within "نمی شود",
    // but the letter before it rules that hit out, and the search goes on from the next position.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        const qsizetype end = at + word.size();
        if ((at == 0 || !InWord(text[at - 1])) && (end == text.size() || !InWord(text[end])))
            return true;
    }
    return false;
}

void CheckText(Inspection& inspection, const QString& text, const QString& place)
{
    for (const QString& right : MissingHalfSpaces(text))
        inspection.Require(false, place, "\"" + text + "\" needs the half-space of " + right);
}

/// An answer is typed on a keyboard that has no half-space, so it is left out.
void CheckJson(Inspection& inspection, const Json& value, const QString& place)
{
    if (value.is_string())
        CheckText(inspection, QString::fromStdString(value.get<std::string>()), place);
    else if (value.is_structured())
        for (const auto& [key, item] : value.items())
            if (key != "Reply")
                CheckJson(inspection, item, place);
}

} // namespace

QStringList MissingHalfSpaces(const QString& text)
{
    QStringList rights;
    // A correction is listed once for each wrong form found, so a text with both the joined and
    // the spaced form of a word gets it twice.
    for (const auto& [wrong, right] : Misprints())
        if (HoldsWord(text, wrong))
            rights.append(right);
    return rights;
}

void CheckHalfSpaces(Inspection& inspection)
{
    for (const QString& file : inspection.Files("game/") + inspection.Files("server/"))
        if (file.endsWith(".json"))
            inspection.WithJson(file, [&](const Json& json) { CheckJson(inspection, json, file); });
        else if (file.endsWith(".txt"))
            inspection.WithText(file, [&](const QString& text) {
                // Lines are checked one by one so that a finding can name its line. A phrase
                // broken over two lines is therefore not matched.
                for (int number = 1; const QString& line : text.split(u'\n'))
                    CheckText(inspection, line, file + QString(", line %1").arg(number++));
            });
}

} // namespace Packer

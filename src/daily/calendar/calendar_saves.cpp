/*
 * Maps the calendar's records onto the key-value store of saved games: one text of stars for each
 * month, the month to reopen, and the date of the last visit.
 */
#include "daily/calendar/calendar_saves.h"

#include "core/store/save_api.h"

namespace NewGame::DailyGame::DailyGame::CalendarSaves {
namespace {

using WordGame::GameCenter::Store::LoadGame;
using WordGame::GameCenter::Store::SaveGame;

constexpr auto SelectMonthKey = "DailyGame";
constexpr auto LastVisitKey = "DailyGameCurrentParse";

// Each month has a key of its own, such as "DailyStars_140307".
QString StarsKey(PersianDate month)
{
    return "DailyStars_" + QString::number(month.MonthKey());
}

} // namespace

StarRecord LoadStars(PersianDate month)
{
    return StarRecord::Parse(LoadGame(StarsKey(month), QString()), month.DaysInMonth());
}

void SaveStars(PersianDate month, const StarRecord& stars)
{
    SaveGame(StarsKey(month), stars.ToText());
}

// The stored month lacks a day, so "01" is appended: "140307" becomes 14030701. Text that is no
// number also gives 0.
int SelectMonth()
{
    const QString month = LoadGame(SelectMonthKey, QString());
    return month.isEmpty() ? 0 : QString(month + "01").toInt();
}

void SetSelectMonth(PersianDate month)
{
    SaveGame(SelectMonthKey, QString::number(month.MonthKey()));
}

// Only a changed date resets the month to today's, so a second visit on the same day keeps the
// month stored since.
void NoteVisit(PersianDate today)
{
    const QString date = QString::number(today.ToNumber());
    if (LoadGame(LastVisitKey, QString()) != date)
        SetSelectMonth(today);
    SaveGame(LastVisitKey, date);
}

} // namespace NewGame::DailyGame::DailyGame::CalendarSaves

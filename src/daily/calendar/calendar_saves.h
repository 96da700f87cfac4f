#pragma once

#include "core/time/persian_date.h"
#include "daily/calendar/star_record.h"

/// What the calendar keeps between visits. A month is named by any of its dates.
namespace NewGame::DailyGame::DailyGame::CalendarSaves {

StarRecord LoadStars(PersianDate month);
void SaveStars(PersianDate month, const StarRecord& stars);

/// The first day, as yyyymmdd, of the month on which the page reopens; 0 when none is stored.
int SelectMonth();
void SetSelectMonth(PersianDate month);

/// Notes a visit to the page. The first of a day forgets the month to reopen.
void NoteVisit(PersianDate today);

} // namespace NewGame::DailyGame::DailyGame::CalendarSaves

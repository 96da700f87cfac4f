#pragma once

#include "core/time/persian_date.h"

namespace NewGame::DailyGame::DailyGame {

/// Steps through the Persian months between a first allowed date and today. Dates are yyyymmdd numbers.
class BuildDays {
public:
    int StartCalendar = 0;
    /// Today's yyyymmdd.
    int GetCurrentParae = 0;
    /// The shown date.
    PersianDate Calendar;
    /// Today, as of `Init`.
    PersianDate MyCalendar;

    void Init(int startCalendar, DateTime date);

    PersianDate GetNow() const { return Calendar; }
    int GetFullParse() const { return Calendar.ToNumber(); }
    /// The yyyymm key.
    QString GetParse() const { return GetParse(Calendar); }
    static QString GetParse(PersianDate date) { return QString::number(date.MonthKey()); }
    int GetYear() const { return Calendar.Year(); }
    QString GetMonthName() const { return Calendar.MonthName(); }
    int GetDays() const { return Calendar.DaysInMonth(); }
    /// Today's day of the month, or -1 while another month is shown.
    int GetDay() const;
    /// The column of the shown month's first day, from Saturday at 0.
    int GetWeekNumber() const;
    /// Whether there is an earlier month to show.
    bool GetPreviousMonth() const;

    // Each tells whether it changed the shown date.
    bool Next();
    bool Previous();
    /// Also refuses a number that is no date.
    bool CustomDate(int date);

    /// Days from the date to the shown one. A date of 0 or less is answered as itself, an unreadable one as 86400.
    double GetTotalDays(int date) const;
    /// The Persian date, except that anything over a day old counts as five days ago.
    static PersianDate GetPersian(DateTime date);
};

} // namespace NewGame::DailyGame::DailyGame

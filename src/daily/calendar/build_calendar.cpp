/*
 * Lays one month out on a fixed set of cells and keeps the grid, the star bar and the stored
 * record in step. Setup must run first: it takes a copy of the navigator, loads the month's record
 * and makes the cells that the other methods index. From then on a cell's look is derived from the
 * record by ChangeDay, and StarDay and ConfirmStars change the record and save it at once. A tap
 * goes through Select, which remembers the day and signals what may be done with it.
 */
#include "daily/calendar/build_calendar.h"

#include "core/utility/text_tools.h"
#include "daily/calendar/calendar_saves.h"
#include "daily/calendar/daily_sounds.h"
#include "meta/menu/menu_manager.h"
#include "platform/scene/items.h"
#include "platform/time/wait.h"
#include "ui/effects/puzzle_collect.h"
#include "ui/sound/game_sound.h"

namespace NewGame::DailyGame::DailyGame {
namespace {

constexpr int DaysInWeek = 7;
// Five rows would not do: a month of 31 days that starts in the last column ends in the 37th cell.
constexpr int CellCount = 6 * DaysInWeek;

DayContents::StatusDay StatusOf(DailyPlay request)
{
    switch (request) {
    case DailyPlay::Play: return DayContents::Unlocked;
    case DailyPlay::Victory: return DayContents::Success;
    case DailyPlay::Lock: break;
    }
    return DayContents::Lock;
}

} // namespace

void BuildCalendar::SetRewards(std::vector<int> rewards)
{
    rewards_ = std::move(rewards);
    // Pads a short list with zeros and cuts a long one, so Reward is valid for each chest below
    // ChestCount.
    rewards_.resize(ChestCount);
}

void BuildCalendar::Setup(const BuildDays& navigator)
{
    buildDay_ = navigator;
    stars_ = CalendarSaves::LoadStars(buildDay_.GetNow());
    // The choice belonged to the month shown before; kept, it would make GetSelectDate name a day
    // of the new one.
    normalSelect_.reset();
    MakeCells();

    const int first = buildDay_.GetWeekNumber();
    const int today = buildDay_.GetDay();
    const bool isCurrentMonth = today >= 1;
    for (int index = 0; index < CellCount; ++index) {
        // With first = 3, the cells 0 to 2 stay blank and cell 3 holds day 1.
        const int day = index - first + 1;
        const bool isDay = day >= 1 && day <= stars_.Days();
        content_[index]->SetNumber(isDay ? day : -1);
        if (isDay)
            ChangeDay(day);
    }
    // This is a highlight only: normalSelect_ stays empty, so GetSelectDate gives nothing until a
    // day is tapped.
    if (isCurrentMonth)
        Cell(today)->SetStatus(DayContents::Select);

    // Rounds up to whole rows: first = 3 with 31 days gives 40 / 7 = 5, and first = 5 gives 42 / 7
    // = 6.
    SetWeeks((first + stars_.Days() + DaysInWeek - 1) / DaysInWeek);
    SetMonth(QString("%1 %2").arg(buildDay_.GetMonthName()).arg(buildDay_.GetYear()));
    SetMonthNext(!isCurrentMonth);
    SetMonthPrevious(buildDay_.GetPreviousMonth());
    ShowBar();
}

// Cells are made once and reused by later months, so a tap is connected once for each. The handler
// asks the cell for its number at the time of the tap, since that changes with the month.
void BuildCalendar::MakeCells()
{
    while (content_.size() < CellCount) {
        auto* cell = Instantiate<DayContents>(DayContent(), DayGrid());
        connect(cell, &DayContents::tapped, this, [this, cell] { Select(cell->Number()); });
        content_.push_back(cell);
    }
}

DayContents* BuildCalendar::Cell(int day) const
{
    return content_.at(buildDay_.GetWeekNumber() + day - 1);
}

void BuildCalendar::ChangeDay(int day)
{
    const int today = buildDay_.GetDay();
    // A month other than the current one has no today, so none of its days counts as still to
    // come.
    const bool isToCome = today >= 1 && day > today;

    DayContents* cell = Cell(day);
    cell->SetStatus(isToCome ? DayContents::Off : StatusOf(stars_.Request(day, today)));
    cell->SetHasStar(stars_.Entry(day) == DayEntry::Solved);
    cell->SetIsToday(day == today);
}

void BuildCalendar::ShowBar()
{
    Bar()->SetBar(stars_.GetPickStars(), stars_.Days(), false);
    const std::array needed = stars_.StarsMonth();
    for (int chest = 0; chest < ChestCount; ++chest) {
        Bar()->Milestone(chest)->SetUnlockValue(needed[chest]);
        Bar()->Milestone(chest)->SetCoinsValue(Game::Utility::GainText(Reward(chest)));
    }
    Bar()->Setup(true);
}

void BuildCalendar::Select(int day)
{
    if (MenuManager::IsBusy())
        return;
    // The highlight replaced the status of the day chosen before, so that is worked out again from
    // the record.
    if (normalSelect_)
        ChangeDay(*normalSelect_);
    // Set before the signal, because its listener reads the day back through GetSelectDate.
    normalSelect_ = day;
    Cell(day)->SetStatus(DayContents::Select);
    emit daySelected(stars_.Request(day, buildDay_.GetDay()));
}

std::optional<PersianDate> BuildCalendar::GetSelectDate() const
{
    if (!normalSelect_)
        return std::nullopt;
    return PersianDate::FromParts(buildDay_.GetYear(), buildDay_.GetNow().Month(), *normalSelect_);
}

void BuildCalendar::StarDay(int day, DayEntry entry)
{
    // The record comes first, as ChangeDay draws from it.
    stars_.SetEntry(day, entry);
    ChangeDay(day);
    CalendarSaves::SaveStars(buildDay_.GetNow(), stars_);
    CalendarSaves::SetSelectMonth(buildDay_.GetNow());
}

void BuildCalendar::ConfirmStars(int chest)
{
    stars_.ConfirmChest(chest);
    CalendarSaves::SaveStars(buildDay_.GetNow(), stars_);
}

Task<> BuildCalendar::SetStarAnimation(int day)
{
    DayContents* cell = Cell(day);
    // Taken before the first wait, so that the chest set back now is the one lit at the end.
    const std::optional chest = stars_.DueChest();

    // The record holds the star already, so the page first steps back to how it looked without it.
    Bar()->SetBar(stars_.GetPickStars() - 1, stars_.Days(), true);
    if (chest)
        Bar()->Milestone(*chest)->SetAppearance(StarContents::Normal);
    cell->SetStatus(DayContents::Select);
    cell->SetHasStar(false);
    GameSound::PlaySFX(DailySounds::STAR_PICKING);

    co_await Delay(1000ms);
    cell->Confirm();
    co_await Delay(100ms);
    // Brings back the star and replaces the highlight with the status from the record.
    ChangeDay(day);
    co_await CollectStar(CentreOf(cell->Star()));

    Bar()->Confirm();
    Bar()->SetBar(stars_.GetPickStars(), stars_.Days(), true);
    if (chest)
        Bar()->Milestone(*chest)->SetAppearance(StarContents::Victory);
}

Task<> BuildCalendar::CollectStar(QPointF from)
{
    PuzzleCollect* star = PuzzleCollect::Generate(StarCollect(), from, this);
    GameSound::PlaySFX(DailySounds::STAR_SHOW);
    // It pops up, rests, and lands as large as the icon.
    co_await star->FlyTo(Bar()->StarIcon(), 1s, 0.85s, Bar()->StarIcon()->width() / star->width());
    GameSound::PlaySFX(DailySounds::STAR_ADDED);
}

} // namespace NewGame::DailyGame::DailyGame

/*
 * Helps a player who stays on a row, in passes run by one cancellable coroutine. Each pass points
 * the hand at the key for the row's next letter, and after two full passes the answer is told
 * first. `TellAnswer` and `PointAt` check the selected row again after every wait for a clear
 * view, and a false from either starts the count afresh.
 */
#include "play/hints/auto_hints.h"

#include "core/hub/game_center.h"
#include "core/utility/language.h"
#include "platform/device/log.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"
#include "play/hints/hints.h"
#include "play/tutorials/game_tutorials.h"
#include "ui/shell/message_manager.h"
#include "ui/shell/screen_free.h"
#include "ui/tweens/motion.h"

using namespace Platform;

namespace {

constexpr int PassesBeforeAnswer = 2;
constexpr int AnswersInAPass = 2;
constexpr int PointsInAPass = 3;
constexpr QPointF HandOffset(0.2 * WorldUnit, 0.2 * WorldUnit);

bool IsSelected(int row)
{
    return GameBoard::Core->QuestionId() == row;
}

/// No lesson and no window lies over the level, so that the help is seen and speaks over nothing.
bool IsLevelInView()
{
    return !GameTutorials::IsAnyOpen() && IsScreenFree();
}

} // namespace

void AutoHints::AutoHintLoop()
{
    // The old loop goes first, so two never move the hand at once. It may have been stopped while
    // pointing, hence the hiding.
    loop_.Cancel();
    Hand()->setVisible(false);
    if (Active() && Game::Utility::PersianSupport() && GameCenter::GameMode == NewGame::DailyGame::GameMode::Normal)
        loop_ = Loop();
}

Task<> AutoHints::Loop()
{
    co_await Delay(5s);
    const int level = GameCenter::Level;
    Log::Info(QString("WordGame.GameCenter.Level = %1, row %2").arg(level).arg(GameBoard::Core->QuestionId()));
    // Outside the range the coroutine ends for good, until `AutoHintLoop` is called again.
    if (level < StartLevel() || level > EndLevel())
        co_return;
    if (GameTutorials::IsAnyOpen())
        Log::Info("AutoHint = Wait for taturial...");
    co_await WaitUntil(IsLevelInView);
    Log::Info("AutoHint = Timer...");
    co_await Delay(25s);
    Log::Info("AutoHint = Stating...");

    // `passes` rises only at the end of a full pass. Passes 0 and 1 just point; from 2 on, the
    // answer comes before the pointing.
    for (int passes = 0;;) {
        const int row = GameBoard::Core->QuestionId();
        const Letter* cell = Hints::FindFirstLetter(row);
        // With no letter to point at, the row is polled every 5 s and no pass is counted.
        if (!cell) {
            co_await Delay(5s);
            continue;
        }
        if (passes >= PassesBeforeAnswer && !co_await TellAnswer(row))
            passes = 0;
        if (LetterKey* key = GameBoard::Core->Keys()->Find(cell->Write()); key && !co_await PointAt(key, row))
            passes = -1;
        Hand()->setVisible(false);

        Log::Info("AutoHint = Wait for next time");
        // Help slows as levels rise: level 5 adds 10 s to the random part, level 10 adds 20 s.
        co_await Delay(Seconds(Random::Below(10, 20) + 2 * level));
        ++passes;
    }
}

Task<bool> AutoHints::TellAnswer(int row)
{
    for (int told = 0; told < AnswersInAPass; ++told) {
        co_await WaitUntil(IsLevelInView);
        // The wait above can be long, and an answer to a row the player has left would spoil it.
        if (!IsSelected(row))
            co_return false;
        MessageManager::Print(QString("جـواب معمـا XXX می\u200Cشـود!").replace("XXX", WordCross::Core->Reply(row)),
                              5s);
        co_await Delay(15s);
    }
    co_return true;
}

Task<bool> AutoHints::PointAt(LetterKey* key, int row)
{
    Log::Info("AutoHint = Find a new hint");
    for (int pointed = 0; pointed < PointsInAPass; ++pointed) {
        co_await WaitUntil(IsLevelInView);
        if (!IsSelected(row))
            co_return false;
        SetCentre(Hand(), CentreOf(key) + HandOffset);
        Reactivate(Hand());
        // The hand gets half a second before the key reacts. Three rounds of 3.5 s make 10.5 s,
        // not counting waits for a clear view.
        co_await Delay(500ms);
        key->Effect();
        co_await Delay(3000ms);
    }
    co_return true;
}

/*
 * Opens the rating prompt when it is due and records that the player has rated. One saved number
 * serves both: the next due level, or `Rated`, which as a negative value matches no level and so
 * ends the prompts.
 */
#include "meta/menu/game_rate.h"

#include "core/ports/payments_port.h"
#include "core/store/save_api.h"
#include "platform/device/log.h"
#include "play/campaign/level_script.h"
#include "ui/shell/message_manager.h"

using WordGame::GameCenter::Store::LoadGame;
using WordGame::GameCenter::Store::SaveGame;

namespace {

/// Holds the level at which the prompt is next due, or `Rated`.
constexpr auto RatingKey = "Rating";
constexpr int Rated = -50;

} // namespace

void GameRate::RateUpdate()
{
    const int current = LevelScript::Get().Current;
    // With nothing saved yet, the larger setting decides: 10 and 15 make the first prompt due at
    // 15.
    const int due = LoadGame(RatingKey, std::max(StartLevel(), Level()));
    Platform::Log::Info(
        QString("%1::%2::%3::%4").arg(current).arg(due).arg(Get() ? "True" : "False").arg(StartLevel()));
    if (due != current || current < StartLevel())
        return;

    // Saved before the panel opens, so quitting with the prompt on screen also postpones it. At
    // level 15 with a `Level` of 20, the next is due at 35.
    SaveGame(RatingKey, current + Level());
    MessageManager::OpenPanel(Panel());
}

Task<> GameRate::Rate()
{
    Platform::Log::Info("Rating!!");
    if (Get()) {
        Port<PaymentsPort>()->OpenStorePage();
    } else {
        Set();
        Port<PaymentsPort>()->OpenRatingPage();
    }
    co_await Delay(300ms);
    Close();
}

void GameRate::Close()
{
    MessageManager::ClosePanel(Panel());
}

bool GameRate::Get()
{
    return LoadGame(RatingKey, 0) == Rated;
}

void GameRate::Set()
{
    SaveGame(RatingKey, Rated);
}

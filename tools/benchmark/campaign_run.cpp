/*
 * Plays the game in a sandbox and sorts what each frame cost the main thread. The menu is settled
 * before the frames are watched, so start-up stays out of the figures. From then on Note counts a
 * frame by its microseconds while a loaded board has no completed victory, and otherwise lets it
 * compete for the longest stall.
 */
#include "benchmark/campaign_run.h"

#include "driver/campaigner.h"
#include "platform/device/journal.h"
#include "play/board/game_board.h"

#include <numeric>

CampaignRun::CampaignRun(const QString& dataFolder)
    : sandbox_({.DataFolder = dataFolder, .Now = QDateTime({2025, 3, 3}, {9, 0})}),
      hand_(sandbox_),
      game_(sandbox_.Window())
{
    Campaigner(sandbox_, hand_).SettleMenu();
    sandbox_.WatchFrames([this](Seconds cost) { Note(cost); });
}

void CampaignRun::PlayThrough(int level)
{
    for (; levelsWon_ < level; ++levelsWon_) {
        Campaigner(sandbox_, hand_).PlayLevel();
        // The real game keeps no journal.
        Platform::Journal::Take();
    }
}

void CampaignRun::RoundTrips(int count)
{
    for (int trip = 0; trip < count; ++trip) {
        Campaigner(sandbox_, hand_).VisitLevel();
        Platform::Journal::Take();
    }
}

Seconds CampaignRun::PlayFrame(double share) const
{
    const auto counts = playFrames_ | std::views::values;
    double remaining = share * std::accumulate(counts.begin(), counts.end(), 0);
    for (const auto& [microseconds, count] : playFrames_) {
        // With 3 frames at 900 us and 1 at 1500, a share of 0.5 starts at 2 and ends in the first
        // bucket; a share of 1 goes 4, 1, 0 and gives 1500.
        remaining -= count;
        if (remaining <= 0)
            return std::chrono::microseconds(microseconds);
    }
    return {};
}

void CampaignRun::Note(Seconds cost)
{
    if (GameBoard::Core && GameBoard::Core->BoardLoaded() && !GameBoard::Core->IsVictoryCompleted())
        ++playFrames_[static_cast<int>(cost / 1us)];
    else
        longestStall_ = std::max(longestStall_, cost);
}

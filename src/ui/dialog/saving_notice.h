#pragma once

/// Tells the player, once a run, that the disk has stopped taking the game's progress. The store keeps what is due
/// and tries again, so nothing is asked of the player but room.
namespace Game::UI::SavingNotice {

void Install();

} // namespace Game::UI::SavingNotice

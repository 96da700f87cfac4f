#pragma once

namespace Game::Store::GameStartup {

/// Runs once, before the first scene: logging, frame rate, the trusted clock and the first-run stamp.
void OnStartup();

} // namespace Game::Store::GameStartup

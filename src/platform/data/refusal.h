#pragma once

namespace Platform {

/// Why the disk refused a write, in the terms of what the player can do about it.
enum class Refusal {
    Full,     ///< No room left: freeing some lets the next write through.
    ReadOnly, ///< No right to write: nothing changes until the game is given it.
    InUse,    ///< Another program holds the file: the write goes through once it lets go.
    Other,
};

/// The refusal behind a system error number, such as `errno` after a failed write.
Refusal RefusalOf(int error);

} // namespace Platform

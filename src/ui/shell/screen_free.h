#pragma once

/// No panel, dialog or reward window is up, so that one may open without lying on another, and nothing that waits
/// for the player's eyes speaks over one.
bool IsScreenFree();

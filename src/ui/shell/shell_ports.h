/*
 * Implements the core's `DialogPort`, so that the core reaches the shell through that interface
 * alone.
 */
#pragma once

#include "core/ports/dialog_port.h"

/// The shell, for the core.
class ShellDialogs final : public DialogPort {
public:
    void Dialog(const Message& message) override;
    void Print(const QString& text, Seconds stay) override;
    void SetBusy(bool busy) override;
};

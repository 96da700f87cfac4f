#pragma once

#include "core/ports/dialog_port.h"
#include "platform/widgets/press_feedback.h"

/// The shell, for the core.
class ShellDialogs final : public DialogPort {
public:
    void Dialog(const Message& message) override;
    void Print(const QString& text, Seconds stay) override;
    void SetBusy(bool busy) override;
};

/// A click and a light vibration.
class ClickFeedback final : public Platform::PressFeedbackPort {
public:
    void Pressed() override;
};

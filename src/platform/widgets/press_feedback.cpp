/*
 * Hands each press to the `PressFeedbackPort`, whose own `Pressed` does nothing unless overridden.
 */
#include "platform/widgets/press_feedback.h"

#include "platform/device/port.h"

void Platform::PressFeedback::Give()
{
    Port<PressFeedbackPort>()->Pressed();
}

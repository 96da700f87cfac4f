#pragma once

#include "platform/device/port.h"

/// The level screen, as the layers below it see it.
class BoardPort {
public:
    virtual ~BoardPort() = default;

    /// The selected clue row; 0 without a board.
    virtual int QuestionId() const { return 0; }
};

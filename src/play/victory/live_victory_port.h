/*
 * Passes HidePanel on to the current victory panel, or does nothing when there is none.
 */
#pragma once

#include "play/victory/victory_script.h"
#include "ui/ports/victory_port.h"

class LiveVictoryPort final : public VictoryPort {
public:
    void HidePanel() override
    {
        if (VictoryScript::Core)
            VictoryScript::Core->HidePanel();
    }
};

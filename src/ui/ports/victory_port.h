#pragma once

/// The victory panel, which a change of scene puts away while the screen is covered.
class VictoryPort {
public:
    virtual ~VictoryPort() = default;

    virtual void HidePanel() {}
};

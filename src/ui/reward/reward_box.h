#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/widgets/sprites.h"

#include <vector>

struct CallRewardsBox {
    Sprite Icon{};
    int Reward = 0; ///< A line of nothing is not shown.
};

/// A request to the reward window. An empty background or clip means the window's own.
struct RewardBox {
    /// Called once: when the player confirms, or when a later request takes the window.
    std::function<void(const RewardBox&)> Callback{};
    Sprite Background{};
    QString Text{};
    std::vector<CallRewardsBox> BigRewards{};
    std::vector<CallRewardsBox> OtherRewards{};
    QString Button{};
    AudioClip OpenClip{};
    AudioClip ButtonClip{};
};

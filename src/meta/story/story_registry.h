#pragma once

#include "platform/data/json.h"

#include <vector>

namespace Game::Story {

/// The actions that one event asks of the menu scene, by name and in order.
using SceneEvent = std::vector<QString>;

/// A talk, and the level at which it is due.
struct Story {
    QString Name; ///< Of its file, and of the stored key of its progress.
    int Level = 0;
    std::vector<QString> Objects{};
    std::vector<SceneEvent> StatupEvents{};
    std::vector<SceneEvent> Events{};

    JSON_RECORD(Story, Name, Level, Objects, StatupEvents, Events)
};

struct CharacterPose {
    QString Name;
    std::vector<QString> Pose;

    JSON_RECORD(CharacterPose, Name, Pose)
};

struct StoryRegistry {
    std::vector<Story> NormalStory;
    std::vector<Story> SpecialStory;
    /// In the order of `CharaterType`.
    std::vector<CharacterPose> Pose;

    std::optional<Story> FindStory(int level) const
    {
        for (const std::vector<Story>* stories : {&NormalStory, &SpecialStory}) {
            if (const auto story = std::ranges::find(*stories, level, &Story::Level); story != stories->end())
                return *story;
        }
        return std::nullopt;
    }

    JSON_RECORD(StoryRegistry, NormalStory, SpecialStory, Pose)
};

} // namespace Game::Story

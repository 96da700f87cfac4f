#pragma once

#include "core/ports/purchases.h"

#include <QMap>

#include <vector>

namespace Game::Story {

enum class StartupType { AfterLevel, AfterChapter, AfterReadStory };
enum class CharaterType { Velmorinta, Zirezo, Zoviridodaro };

/// Each amount as it is written in the file.
using RewardMap = QMap<QString, QString>;

/// One line of a talk. Its numbers count from 1, and 0 stands for none.
struct Talks {
    CharaterType Character = CharaterType::Velmorinta;
    int Pose = 0;
    QString Talk{};
    /// "***" for a line that only a scene event can end.
    QString Button{};
    int Object = 0;
    int Event = 0;
    int StartupEvent = 0;
    RewardMap Reward{};

    /// A line that may be skipped.
    bool IsPlain() const { return Event <= 0 && StartupEvent <= 0 && Object <= 0 && Button.isEmpty(); }
};

/// A talk file.
struct GameTalk {
    QString Name{};
    StartupType Startup = StartupType::AfterLevel;
    int Level = 0;
    std::vector<Talks> Story{};

    bool HasLine(int line) const { return line >= 0 && line < std::ssize(Story); }
    bool CanSkip(int line) const;
    /// The line that a skip confirms: the last before the next that is not plain, or else this one.
    int SkipFrom(int line) const;
};

/// Keys may have any case, but those of a reward. Nothing when the text is malformed or has no lines' array.
std::optional<GameTalk> ParseTalk(const QString& text);

/// An amount that is no whole number, or is below 0, counts as 0.
MyGame::Purchases BundleOf(const RewardMap& reward);

QString NameOf(StartupType startup);

} // namespace Game::Story

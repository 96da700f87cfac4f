#pragma once

#include <optional>
#include <vector>

namespace MenuRules {

/// The index of the tutorial due at `level`, given each tutorial's level and the index of the last one shown
/// (negative for none). After the first they come strictly in order.
std::optional<int> NextTutorial(const std::vector<int>& tutorialLevels, int lastShown, int level);

enum class Absence {
    Short,
    Noted, ///< Long enough to report, but not to reward.
    Rewarded,
    Untrusted ///< It began before the game was released.
};

Absence JudgeAbsence(int hoursAway, int daysSinceRelease);

/// The golden wheel opens by itself when this count is 0: at the first menu start with a wheel, then every fourth.
int NextWheelCount(int count, bool hasWheel);

/// 1 on a 16:10 portrait screen, and more on a taller one.
double EffectsScale(double width, double height);

} // namespace MenuRules

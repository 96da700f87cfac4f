#pragma once

#include <functional>

/// The eases, by the numbers that design data uses. `Unset` is `OutQuad`.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

/// Maps the elapsed share of a tween, 0 to 1, to the share of the way covered.
using EaseCurve = std::function<double(double)>;

/// `amplitude` is the overshoot of a back ease, the height of an elastic one and the number of legs of a flash.
EaseCurve CurveOf(Ease ease, double amplitude = 1.70158, double period = 0);

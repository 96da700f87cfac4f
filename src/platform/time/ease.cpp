/*
 * Turns an ease into a callable curve. Flash eases fold a simpler curve back and forth, and the
 * others go to QEasingCurve.
 */
#include "platform/time/ease.h"

#include <QEasingCurve>

namespace {

/// The "In" member of each family from Sine to Bounce; Qt numbers "Out" and "InOut" right after it, as we do.
constexpr std::array Families{QEasingCurve::InSine,  QEasingCurve::InQuad,    QEasingCurve::InCubic,
                              QEasingCurve::InQuart, QEasingCurve::InQuint,   QEasingCurve::InExpo,
                              QEasingCurve::InCirc,  QEasingCurve::InElastic, QEasingCurve::InBack,
                              QEasingCurve::InBounce};

QEasingCurve::Type QtTypeOf(Ease ease)
{
    if (ease == Ease::Linear)
        return QEasingCurve::Linear;
    if (ease < Ease::InSine || ease > Ease::InOutBounce)
        return QEasingCurve::OutQuad;
    // InOutCubic is 10 and InSine is 2, so index 8 picks family 2, InCubic, and adds 2 for its
    // "InOut" member.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    return static_cast<QEasingCurve::Type>(Families[index / 3] + index % 3);
}

/// Runs to the end and back `legs` times in all.
EaseCurve FlashCurve(Ease ease, double legs)
{
    constexpr std::array LegEases{Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    const EaseCurve leg = CurveOf(LegEases[static_cast<int>(ease) - static_cast<int>(Ease::Flash)]);
    // The default amplitude of 1.70158 rounds to two legs, and anything lower than one leg counts
    // as one.
    return [leg, count = std::max(1.0, std::round(legs))](double time) {
        // With two legs, time 0.25 gives 0.5, time 0.5 gives the peak of 1 and time 1 is back at
        // 0. An odd count ends at 1.
        return leg(1 - std::abs(1 - std::fmod(time * count, 2.0)));
    };
}

} // namespace

EaseCurve CurveOf(Ease ease, double amplitude, double period)
{
    if (ease >= Ease::Flash && ease <= Ease::InOutFlash)
        return FlashCurve(ease, amplitude);

    QEasingCurve curve(QtTypeOf(ease));
    if (ease >= Ease::InBack && ease <= Ease::InOutBack) {
        curve.setOvershoot(amplitude);
    } else if (ease >= Ease::InElastic && ease <= Ease::InOutElastic) {
        curve.setAmplitude(amplitude);
        curve.setPeriod(period > 0 ? period : 0.3);
    }
    return [curve](double time) { return curve.valueForProgress(time); };
}

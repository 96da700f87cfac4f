/*
 * Steers the game between its menu and its levels by looking at the window and tapping what can be
 * reached. Each public call ends in a settled menu, or for SettleMenu perhaps at a wanted control,
 * and so leaves the game where the next call can begin. On the way, popups are put away through
 * WayOut and their controls noted in tapped_, which the call hands back and empties. When the game
 * quits or a wait runs out, an exception ends the call.
 */
#include "driver/campaigner.h"

#include "driver/sight.h"
#include "driver/typist.h"
#include "platform/scene/scenes.h"

using namespace Platform;

namespace {

constexpr Seconds Glance = 400ms;
constexpr Seconds Patience = 90s;

/// In the order in which they are tried.
const QStringList WaysOut{
    "sheet.return",         "sheet.close",        "reward.verify",      "dialog.close",
    "dialog.cancel",        "dialog.verify",      "games.close",        "tutorial.picture.ok",
    "tutorial.keys.ok",     "intro.calendar.ok",  "intro.guess.ok",     "intro.piggy.ok",
    "rate.close",           "invite.close",       "story.close",        "talk.continue",
    "tutorial.rings.next",  "pictureChest.close", "pictureChest.box.0", "picture.reward",
    "piggy.close",          "offer.close",        "banner.close",       "guess.intro.friends.ok",
    "guess.intro.stats.ok", "bonus.claim",        "wheel.close",        "goldWheel.close",
    "ladder.close",         "keyChest.close",     "keyChest.box.0",
};

// The order of the list decides, not the place on the screen. An empty name means that none can be
// reached.
QString FirstTappable(const Sight& sight, const QStringList& controls)
{
    const auto found =
        std::ranges::find_if(controls, [&sight](const QString& name) { return sight.TapPoint(name).has_value(); });
    return found == controls.end() ? QString() : *found;
}

bool IsIn(const QString& scene)
{
    return Scenes::Core->ActiveName() == scene;
}

[[noreturn]] void GiveUp(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

} // namespace

QString Campaigner::WayOut(const Sight& sight)
{
    return FirstTappable(sight, WaysOut);
}

Campaigner::Taps Campaigner::SettleMenu(const QString& wanted)
{
    if (!sandbox_.WaitUntil([] { return IsIn("menu"); }, 15s))
        GiveUp("The menu did not load");
    Settle(wanted);
    return std::exchange(tapped_, {});
}

Campaigner::Taps Campaigner::PlayLevel()
{
    TapThroughTo("level", {"level.play", "menu.play"});
    Typist(sandbox_, hand_).Solve();
    TapThroughTo("menu", {"victory.menu"});
    Settle();
    // The chest is opened only after the menu has settled, and what it brings up needs settling in
    // turn.
    if (Sight(sandbox_.Window()).Find("level.chest.ready")) {
        hand_.Tap("level.chest");
        Settle();
    }
    return std::exchange(tapped_, {});
}

Campaigner::Taps Campaigner::VisitLevel()
{
    TapThroughTo("level", {"level.play", "menu.play"});
    // The scene can be active before its keys can be tapped, so the visit counts only once one of
    // them is within reach.
    if (!sandbox_.WaitUntil([this] { return Sight(sandbox_.Window()).TapPoint("key.backspace").has_value(); }, 20s))
        GiveUp("The level did not take input");
    TapThroughTo("menu", {"level.home"});
    Settle();
    return std::exchange(tapped_, {});
}

void Campaigner::Settle(const QString& wanted)
{
    // Longer than the pauses before the popups that follow the start-up sequence.
    constexpr Seconds Calm = 1200ms;

    const Seconds end = FrameClock::RealTime() + Patience;
    // Calm takes three good glances in a row: 400, 800, 1200 ms. One glance at a busy menu, or one
    // where the settings button is covered, starts the count again at zero.
    for (Seconds quiet{}; quiet < Calm; sandbox_.Wait(Glance)) {
        if (sandbox_.HasQuit() || FrameClock::RealTime() > end)
            GiveUp("The menu did not settle");
        const Sight sight(sandbox_.Window());
        // Checked before Dismiss, so that the popup holding the wanted control stays open for the
        // caller.
        if (!wanted.isEmpty() && sight.TapPoint(wanted))
            return;
        quiet = !sight.Find("menu.busy") && sight.TapPoint("menu.settings") ? quiet + Glance : Seconds{};
        Dismiss(sight);
    }
}

void Campaigner::TapThroughTo(const QString& scene, const QStringList& controls)
{
    const Seconds end = FrameClock::RealTime() + Patience;
    // The first look and tap come before the scene is checked, so callers start from another scene
    // than the one they want.
    do {
        if (sandbox_.HasQuit() || FrameClock::RealTime() > end)
            GiveUp("No taps lead to the scene " + scene);
        const Sight sight(sandbox_.Window());
        // The way forward goes before the ways out: a popup is put away only when none of the
        // controls can be reached.
        if (const QString control = FirstTappable(sight, controls); !control.isEmpty())
            hand_.Tap(*sight.TapPoint(control));
        else
            Dismiss(sight);
    } while (!sandbox_.WaitUntil([&scene] { return IsIn(scene); }, Glance));
}

void Campaigner::Dismiss(const Sight& sight)
{
    const QString control = WayOut(sight);
    if (control.isEmpty())
        return;
    // Only ways out are noted; the controls that TapThroughTo was given are not.
    tapped_.push_back(control);
    hand_.Tap(*sight.TapPoint(control));
}

/*
 * Drives the game by looking at what is on the screen and tapping a way onward, whatever windows
 * turn up. Follow takes an errand's steps and hands each control to Reach, which clears windows
 * until the control can be tapped. ReachMenu goes the other way, drawing at random among the ways
 * out until the menu's first page takes orders. Faults that the game has logged are thrown only
 * there, on arrival or when patience runs out, so a test must end its steps with ReachMenu or Run
 * to notice them.
 */
#include "journeys/endurance/wanderer.h"

namespace {

/// Longer than a few requests in a row that hang on both mirrors.
constexpr Seconds Patience = 300s;
constexpr Seconds Pause = 500ms;

/// What puts a window away without agreeing to anything.
QStringList Dismissals(const Screen& screen)
{
    static const QRegularExpression Declines(
        R"(\.(close|cancel|ok|return|skip|claim)$|^(reward\.verify|talk\.continue|tutorial\.rings\.next)$)");
    static const QRegularExpression Insists(R"(^(dialog\.verify|sheet\.\w+|picture\.reward|\w+Chest\.box\.0)$)");
    // Controls that agree to something are offered only when nothing declines: with
    // "dialog.cancel" and "dialog.verify" both on show, only the first is returned.
    const QStringList declines = screen.Tappable.filter(Declines);
    return declines.isEmpty() ? screen.Tappable.filter(Insists) : declines;
}

QStringList WaysOut(const Screen& screen)
{
    static const QRegularExpression Exits(
        R"(^(\w+\.(home|menu)|board\.failure\.menu|level\.pause|terms\.(accept|start)|language\.persian)$)");
    QStringList ways = Dismissals(screen);
    // A level asks before it is left; the menu's question whether to quit the game can outlive the menu.
    static const QString Quit = "تایید خروج";
    // Dismissals would offer just the refusal here, and that leads back into the level. Agreeing
    // to the quit question would end the game instead, so its title is ruled out.
    if (screen.Scene == "level" && screen.Tappable.contains("dialog.verify") && screen.DialogTitle != Quit)
        ways << "dialog.verify";
    const QStringList exits = screen.Tappable.filter(Exits);
    return exits.isEmpty() ? ways : exits + ways;
}

} // namespace

bool IsLongRun()
{
    return qEnvironmentVariable("VELMORINTA_ENDURANCE") == "long";
}

const std::map<QString, Steps>& Errands()
{
    // The map is ordered by name, and random play picks an errand by its position. Adding or
    // renaming one therefore changes what a given seed plays.
    static const std::map<QString, Steps> errands{
        {"level", {"menu.play", "level.play", "open board", "solve", "victory.menu"}},
        {"calendar", {"menu.calendar", "calendar.day.1", "calendar.unlock.coins", "open board", "solve"}},
        {"guess", {"menu.guess", "guess.play", "open board", "solve"}},
        {"friends",
         {"menu.guess", "guess.code", "dialog.input", "input dialog.input START1", "dialog.verify", "wait 1500",
          "dialog.verify", "open board"}},
        {"shop", {"menu.shop", "shop.buy.1", "sheet.pay", "reward.verify"}},
        {"wheel", {"menu.wheel", "wheel.spin", "sheet.watch", "reward.verify"}},
        {"chest", {"menu.play", "level.chest", "keyChest.box.1", "keyChest.close"}},
        {"gift", {"menu.gift", "dialog.input", "input dialog.input NOWRUZ", "dialog.verify", "reward.verify"}},
        {"cloud",
         {"menu.cloud", "dialog.input", "input dialog.input a@b.com", "dialog.verify", "wait 4000", "dialog.input",
          "mailed code", "dialog.verify", "wait 4000"}},
        {"antiques", {"menu.antiques", "until antiques"}},
        {"settings", {"menu.settings", "settings.share", "until share"}},
    };
    return errands;
}

Platform::PrefsFile::Values ReadStore(const Player& player)
{
    return Platform::PrefsFile(player.DataFolder() + "/prefs.sqlite").ReadAll();
}

Screen Wanderer::Look()
{
    const Json seen = player_.Do("see");
    Screen screen{.Scene = seen["scene"].get<QString>()};
    for (const Json& item : seen["items"]) {
        screen.Visible << item["name"].get<QString>();
        // Without a dialog on show, DialogTitle stays empty.
        if (screen.Visible.last() == "dialog.title")
            screen.DialogTitle = item["text"].get<QString>();
        if (item["tappable"] == true)
            screen.Tappable << screen.Visible.last();
    }
    return screen;
}

bool Wanderer::Follow(const Steps& steps)
{
    // Stops at the first step that fails; the later ones are not tried.
    return std::ranges::all_of(steps, [this](const QString& step) {
        if (step == "mailed code")
            return player_.Try("input dialog.input " + MailedCode(player_))["ok"] == true;
        if (step == "open board")
            return OpenBoard();
        // The spelling decides: "shop.buy.1" has a dot and no space, so it is a control to reach,
        // while "input dialog.input START1" and "solve" go to the driver as commands.
        const bool isControl = step.contains(u'.') && !step.contains(u' ');
        return isControl ? Reach(step) : player_.Try(step)["ok"] == true;
    });
}

void Wanderer::AwaitCurtain()
{
    // A simulated sheet stands above the curtain, which waits for its answer.
    for (Seconds spent{}; spent < Patience && player_.Sees("curtain") && !player_.Sees("sheet"); spent += Pause)
        player_.Wait(Pause);
}

bool Wanderer::OpenBoard()
{
    AwaitCurtain();
    if (player_.Try("until level.title")["ok"] != true)
        return false;
    player_.Wait(2s);
    // Ends at the first look that finds nothing to put away, or after five windows, so that a
    // window which keeps returning cannot hold it for good.
    for (int windows = 0; windows < 5 && Dismiss(Look());)
        ++windows;
    return true;
}

bool Wanderer::Reach(const QString& control)
{
    // A page drops its orders while the menu is busy.
    static const QRegularExpression OnAPage(R"(^(menu|level|guess|calendar\.day)\.)");
    constexpr int MostTries = 20;
    for (int tries = 0; tries < MostTries; ++tries) {
        AwaitCurtain();
        // Controls on a page skip this direct tap, because a tap on a busy menu could be dropped
        // and yet count as done. They are tapped below, once a look shows them tappable and the
        // menu idle.
        if (!control.contains(OnAPage) && player_.Try("tap " + control + " 1500")["ok"] == true)
            return true;
        const Screen screen = Look();
        if (screen.Tappable.contains(control) && !screen.IsBusy()) {
            player_.Tap(control);
            return true;
        }
        Dismiss(screen);
    }
    return false;
}

bool Wanderer::Dismiss(const Screen& screen)
{
    const QStringList ways = Dismissals(screen);
    if (!ways.isEmpty())
        player_.Tap(OneOf(ways));
    // The wait comes even when nothing was tapped, which spaces out the tries in Reach.
    player_.Wait(Pause);
    return !ways.isEmpty();
}

void Wanderer::ReachMenu()
{
    constexpr int LooksBeforeTrying = 10;
    int idleLooks = 0;
    for (Seconds spent{}; spent < Patience; spent += Pause) {
        const Screen screen = Look();
        if (screen.Tappable.contains("menu.play") && !screen.IsBusy())
            return ThrowOnFault();

        if (const QStringList ways = WaysOut(screen); !ways.isEmpty()) {
            // A random choice, so that a way out which leads nowhere is not taken forever.
            player_.Tap(OneOf(ways));
        } else if (++idleLooks % LooksBeforeTrying == 0 && !screen.Tappable.isEmpty()) {
            // A lesson or a first level lets go only when it has had its way.
            if (screen.Scene != "level" || player_.Try("solve")["ok"] != true)
                player_.Try("tap " + OneOf(screen.Tappable));
        }
        player_.Wait(Pause);
    }
    ThrowOnFault();
    const Screen screen = Look();
    throw std::runtime_error(("The menu cannot be reached from: " + screen.Visible.join(' ').simplified() +
                              "\nTappable: " + screen.Tappable.join(' '))
                                 .toStdString());
}

bool Wanderer::Run(const QString& errand)
{
    const bool isDone = Follow(Errands().at(errand));
    // Comes back even when the errand broke off, so the next one starts from the menu.
    ReachMenu();
    return isDone;
}

void Wanderer::ThrowOnFault()
{
    // Nothing here clears the log, so a fault is thrown again at each later call until the test
    // clears the events.
    if (const std::vector<Json> faults = player_.Events().Matching("fault"); !faults.empty())
        throw std::runtime_error(faults.front().dump());
}

/*
 * Turns one text command into calls on the running game and answers with JSON. A line is split by
 * `Arguments`, looked up in a table and handed to a member function, which works through the
 * sandbox, the hand or a helper built for that one command. Handlers report failure by throwing,
 * and `Run` turns the exception into an answer, so a failed command leaves the driver ready for
 * the next. The game exists only between a launch and a quit, and the table says which commands
 * need it. What a handler returns is merged into the answer; an empty result adds nothing.
 */
#include "driver/driver.h"

#include "driver/campaigner.h"
#include "driver/sight.h"
#include "driver/typist.h"
#include "driver/world.h"
#include "platform/data/prefs.h"
#include "platform/data/write_faults.h"
#include "platform/device/app_events.h"
#include "platform/device/journal.h"

#include <sqlite3.h>

using namespace Platform;

namespace {

[[noreturn]] void Refuse(const QString& reason)
{
    throw std::runtime_error(reason.toStdString());
}

/// Puts a number that the game could never have stored straight into its file, as a damaged save would hold it.
void StoreWide(const QString& file, const QString& key, qint64 number)
{
    // `owner` is made even when opening failed, because SQLite can hand back a handle along with
    // an error, and that handle must still be closed. `statement` is declared after it and so is
    // finalized first; a connection with a live statement would refuse to close.
    sqlite3* database = nullptr;
    const int opened = sqlite3_open_v2(qUtf8Printable(file), &database, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> owner(database, sqlite3_close);
    sqlite3_stmt* put = nullptr;
    // Without a successful open `put` stays null, and the test below reports that failure together
    // with those of preparing, binding and stepping. The flags leave out creation, so a missing
    // file is an error and not a new, empty store.
    if (opened == SQLITE_OK)
        sqlite3_prepare_v2(database, "REPLACE INTO prefs VALUES (?, ?)", -1, &put, nullptr);
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(put, sqlite3_finalize);
    const QByteArray name = key.toUtf8();
    if (!put || sqlite3_bind_text(put, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT) ||
        sqlite3_bind_int64(put, 2, number) || sqlite3_step(put) != SQLITE_DONE)
        Refuse(QString("Cannot store %1: %2").arg(key, sqlite3_errmsg(database)));
}

// Unsigned and signed values are compared apart, since reading a large unsigned number as `qint64`
// would wrap it to a negative one. 9223372036854775808 is held unsigned, is compared as `quint64`
// with the greatest `qint64`, and is found too large by one.
template <typename Number>
bool InRange(const Json& value)
{
    constexpr auto Least = std::numeric_limits<Number>::lowest();
    constexpr auto Most = static_cast<quint64>(std::numeric_limits<Number>::max());
    return value.is_number_unsigned() ? value.get<quint64>() <= Most
                                      : value.get<qint64>() >= Least && value.get<qint64>() <= qint64{Most};
}

} // namespace

// Only the first character decides: `270 480` counts as a number, a word that starts with a letter
// or a sign does not. Nothing is consumed.
bool Driver::Arguments::NextIsNumber() const
{
    return !rest_.isEmpty() && rest_.front().isDigit();
}

QString Driver::Arguments::Word()
{
    if (rest_.isEmpty())
        Refuse("An argument is missing");
    const QString word = rest_.section(' ', 0, 0);
    // Trimming keeps the rest free of leading blanks, however many separate the words. Otherwise
    // the next call would cut at a blank in front and return an empty word.
    rest_ = rest_.sliced(word.size()).trimmed();
    return word;
}

double Driver::Arguments::Number()
{
    const QString word = Word();
    bool isNumber = false;
    const double number = word.toDouble(&isNumber);
    if (!isNumber || !std::isfinite(number))
        Refuse(word + " is not a number");
    return number;
}

QPointF Driver::Arguments::Point()
{
    const double x = Number();
    return {x, Number()};
}

// The fallback serves only when nothing is left on the line; a word that is there but is no number
// still throws. `until some.name 500` thus waits for at most half a second.
Seconds Driver::Arguments::Milliseconds(Seconds fallback)
{
    return IsEmpty() ? fallback : Seconds(Number() * 1ms);
}

Json Driver::Run(const QString& line)
{
    Json answer = {{"ok", true}};
    try {
        Arguments arguments(line.trimmed());
        const QString command = arguments.Word();
        if (const Json result = Dispatch(command, arguments); result.is_object())
            answer.update(result);
    } catch (const std::exception& failure) {
        // The whole answer is replaced, so no part of a result stands beside the error.
        answer = {{"ok", false}, {"error", failure.what()}};
    }
    // Checked after failures too, since a command can fail because the game quit under it. The
    // session goes at once, while the sandbox whose window it was given stays, so commands that
    // need no game still work.
    if (sandbox_.HasQuit()) {
        game_.reset();
        answer["quit"] = true;
    }
    return answer;
}

Json Driver::Dispatch(const QString& command, Arguments& arguments)
{
    struct Entry {
        const char* Name;
        Json (Driver::*Handler)(Arguments&);
        bool NeedsGame = true;
    };
    // clang-format off
    static constexpr Entry Commands[] = {
        {"launch", &Driver::Launch, false},
        {"get", &Driver::Get, false},
        {"set", &Driver::Set, false},
        {"world", &Driver::World, false},
        {"log", &Driver::Log, false},
        {"wait", &Driver::Wait},
        {"until", &Driver::Until},
        {"gone", &Driver::Gone},
        {"see", &Driver::See},
        {"tap", &Driver::Tap},
        {"drag", &Driver::Drag},
        {"input", &Driver::Input},
        {"back", &Driver::Back},
        {"press", &Driver::Press},
        {"keys", &Driver::Keys},
        {"solve", &Driver::Solve},
        {"settle", &Driver::Settle},
        {"advance", &Driver::Advance},
        {"pause", &Driver::Pause},
        {"resume", &Driver::Resume},
        {"shot", &Driver::Shot},
    };
    // clang-format on
    const auto* entry = std::ranges::find_if(Commands, [&](const Entry& each) { return command == each.Name; });
    if (entry == std::end(Commands))
        Refuse("Unknown command " + command);
    if (entry->NeedsGame && !game_)
        Refuse("The game is not running");
    return (this->*entry->Handler)(arguments);
}

Json Driver::Launch(Arguments&)
{
    // One launch for each driver: after a quit `game_` is empty again, and only `HasQuit` still
    // tells that a game has been there.
    if (game_ || sandbox_.HasQuit())
        Refuse("The game has been launched already");
    game_.emplace(sandbox_.Window(), sandbox_.Fault());
    sandbox_.Step();
    return {};
}

Json Driver::Wait(Arguments& arguments)
{
    sandbox_.Wait(arguments.Number() * 1ms);
    return {};
}

Json Driver::Until(Arguments& arguments)
{
    WaitForSight(arguments, true);
    return {};
}

Json Driver::Gone(Arguments& arguments)
{
    WaitForSight(arguments, false);
    return {};
}

void Driver::WaitForSight(Arguments& arguments, bool visible)
{
    const QString name = arguments.Word();
    // A new `Sight` is taken at each check, because it is a snapshot and the frames in between
    // move, add and remove items.
    const auto isSo = [&] { return (Sight(sandbox_.Window()).Find(name) != nullptr) == visible; };
    if (!sandbox_.WaitUntil(isSo, arguments.Milliseconds(15s)))
        Refuse(name + (visible ? " did not appear" : " did not go"));
}

Json Driver::See(Arguments&)
{
    return {{"scene", Scenes::Core->ActiveName()}, {"items", Sight(sandbox_.Window()).Describe()}};
}

Json Driver::Tap(Arguments& arguments)
{
    if (arguments.NextIsNumber()) {
        hand_.Tap(arguments.Point());
    } else {
        // The name is taken in a statement of its own, because the order in which a call's
        // arguments are evaluated is not fixed, and the patience could otherwise be read from the
        // name's place.
        const QString name = arguments.Word();
        hand_.Tap(name, arguments.Milliseconds(0s));
    }
    return {};
}

Json Driver::Drag(Arguments& arguments)
{
    // Read before the call for the same reason: both points come off one line, and the first pair
    // must be the start.
    const QPointF from = arguments.Point();
    hand_.Drag(from, arguments.Point());
    return {};
}

Json Driver::Input(Arguments& arguments)
{
    const QString name = arguments.Word();
    hand_.Input(name, arguments.Rest());
    return {};
}

Json Driver::Back(Arguments&)
{
    // Only queues nothing and draws nothing by itself: the key is handled when sent, and the step
    // lets the game run a frame on it.
    hand_.Press(Qt::Key_Escape);
    sandbox_.Step();
    return {};
}

Json Driver::Press(Arguments& arguments)
{
    hand_.Press(Qt::Key_unknown, arguments.Word());
    sandbox_.Step();
    return {};
}

Json Driver::Keys(Arguments& arguments)
{
    Typist(sandbox_, hand_).Type(arguments.Word());
    return {};
}

Json Driver::Solve(Arguments&)
{
    Typist(sandbox_, hand_).Solve();
    return {};
}

Json Driver::Settle(Arguments& arguments)
{
    // The rest of the line may be empty, which settles the menu without waiting for a particular
    // control.
    return {{"tapped", Campaigner(sandbox_, hand_).SettleMenu(arguments.Rest())}};
}

Json Driver::Advance(Arguments&)
{
    return {{"tapped", Campaigner(sandbox_, hand_).PlayLevel()}};
}

Json Driver::Pause(Arguments&)
{
    AppEvents::Instance()->SetPaused(true);
    return {};
}

Json Driver::Resume(Arguments&)
{
    AppEvents::Instance()->SetPaused(false);
    sandbox_.Step();
    return {};
}

Json Driver::Get(Arguments& arguments)
{
    const std::optional<Prefs::Value> value = Prefs::Get(arguments.Word());
    // A key that is not stored answers null, which tells it apart from a stored zero or empty
    // text.
    return {{"value", value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json()}};
}

Json Driver::Set(Arguments& arguments)
{
    const QString key = arguments.Word();
    const std::optional<Json> value = ParseJson(arguments.Rest());
    if (!value)
        Refuse("The value is not JSON");

    // Integers split three ways: 7 fits an `int` and takes the usual path below, 3000000000 goes
    // to the file, and 9223372036854775808 is refused because the file's integers are signed
    // 64-bit too.
    if (value->is_number_integer() && !InRange<int>(*value)) {
        if (!InRange<qint64>(*value))
            Refuse("The number is past 64 bits");
        // The store has no room for it, so it goes to the file, and the store reads it back as a start would.
        Prefs::Commit();
        StoreWide(storeFile_, key, value->get<qint64>());
        Prefs::Close();
        Prefs::Open(storeFile_);
        return {};
    }

    // Null deletes the key, and a string is stored without its quotes. Whatever is left, such as
    // `true` or a list, is stored as its JSON text.
    if (value->is_null())
        Prefs::DeleteKey(key);
    else if (value->is_number_integer())
        Prefs::Set(key, value->get<int>());
    else if (value->is_number_float())
        Prefs::Set(key, value->get<float>());
    else
        Prefs::Set(key, value->is_string() ? value->get<QString>() : DumpJson(*value));
    Prefs::Commit();
    return {};
}

Json Driver::World(Arguments& arguments)
{
    const QString name = arguments.Word();
    const QString value = arguments.Rest();
    // Text that does not parse as JSON is passed on as a plain string, so a word needs no quotes,
    // while `5` arrives as a number and `true` as a boolean.
    ChangeWorld(sandbox_, name, ParseJson(value).value_or(Json(value)));
    // So that a test can find how many writes a journey makes, and fail each in turn.
    return {{"writes", WriteFaults::Count()}};
}

Json Driver::Log(Arguments&)
{
    return {{"events", Journal::Take()}};
}

Json Driver::Shot(Arguments& arguments)
{
    // Taking the whole rest allows blanks in the path. The format is given by name, so the file is
    // a PNG whatever its extension.
    const QString file = arguments.Rest();
    if (!sandbox_.Photograph().save(file, "PNG"))
        Refuse("Cannot write " + file);
    return {};
}

/*
 * Plays the game in a child process, writing one command per line and reading one line of JSON for
 * each. Try makes the exchange and Do turns a refusal into an exception; the other steps are built
 * on these two. Events are fetched from the running process and collected here, so they outlast a
 * restart. Quit and Kill collect them before the process ends.
 */
#include "support/player.h"

#include <QCoreApplication>

namespace {

// Ten minutes of real time without any output, after which the game is taken for dead; the limits
// given to the steps are separate.
constexpr int AnswerPatienceMs = 600'000;

QString Milliseconds(Seconds length)
{
    return QString::number(qRound64(length / 1ms));
}

} // namespace

Player::Player() : Player(Options()) {}

// Without a folder of its own the server's data goes below the player's temporary folder and
// disappears with it; a given folder remains for a second player.
Player::Player(Options options) : options_(std::move(options))
{
    if (options_.ServerFolder.isEmpty())
        options_.ServerFolder = folder_.filePath("server");
    Start();
}

Player::~Player()
{
    // An exception leaving a destructor would end the whole test program, so it is reported as a
    // failure of the test.
    try {
        Quit();
    } catch (const std::exception& failure) {
        ADD_FAILURE() << failure.what();
    }
}

void Player::Start()
{
    // A restart must not draw the same "random" tokens again.
    const int seed = options_.Seed + 1000 * starts_++;
    // The folders stay the same from start to start, which is how saved data survives, while a
    // seed of 1 becomes 1001 and then 2001. A program that cannot be started is noticed at the
    // first command.
    process_.start(QCoreApplication::applicationDirPath() + "/velmorinta-drive",
                   {"--data", DataFolder(), "--server-data", options_.ServerFolder, "--now", options_.Now, "--seed",
                    QString::number(seed), "--size", options_.Size});
}

Json Player::Try(const QString& command)
{
    process_.write(command.toUtf8() + '\n');
    // Output can arrive in pieces, so this waits until a whole line is there. When the process
    // ends or stays silent, it is killed and its error output goes into the exception.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(AnswerPatienceMs)) {
            process_.kill();
            process_.waitForFinished();
            throw std::runtime_error("The game died on \"" + command.toStdString() + "\"\n" +
                                     process_.readAllStandardError().toStdString());
        }
    }
    return Json::parse(process_.readLine().toStdString());
}

Json Player::Do(const QString& command)
{
    Json answer = Try(command);
    if (answer["ok"] != true)
        Fail(command + ": " + answer["error"].get<QString>());
    return answer;
}

void Player::Fail(const QString& reason)
{
    QStringList seen;
    // Uses Try because Do would call Fail again if this command were refused as well.
    const Json screen = Try("see");
    for (const Json& item : screen.value("items", Json::array()))
        seen << (item["name"].get<QString>() + ' ' + item["text"].get<QString>()).trimmed();
    throw std::runtime_error((reason + "\nOn the screen: " + seen.join(" | ")).toStdString());
}

void Player::Wait(Seconds length)
{
    Do("wait " + Milliseconds(length));
}

void Player::Until(const QString& name, Seconds limit)
{
    Do("until " + name + ' ' + Milliseconds(limit));
}

void Player::UntilGone(const QString& name, Seconds limit)
{
    Do("gone " + name + ' ' + Milliseconds(limit));
}

void Player::UntilText(const QString& text, Seconds limit)
{
    Poll([&] { return SeesText(text); }, limit, "No text \"" + text + "\" appeared");
}

void Player::UntilScene(const QString& scene, Seconds limit)
{
    Poll([&] { return Scene() == scene; }, limit, "The scene " + scene + " did not load");
}

void Player::Poll(const std::function<bool()>& condition, Seconds limit, const QString& failure)
{
    constexpr Seconds Interval = 200ms;
    // Adds up the waiting asked of the game, not real time. The condition is tested before the
    // limit, so with a limit of one second it is tested six times with five waits between, and
    // with zero still once.
    for (Seconds waited{}; !condition(); waited += Interval) {
        if (waited >= limit)
            Fail(failure);
        Wait(Interval);
    }
}

void Player::Tap(const QString& name, Seconds limit)
{
    Do("tap " + name + ' ' + Milliseconds(limit));
}

QString Player::Scene()
{
    return Do("see")["scene"].get<QString>();
}

std::optional<Json> Player::Item(const QString& name)
{
    const Json items = Do("see")["items"];
    // Searches from the end, so of several items with one name the last listed is taken.
    const auto item =
        std::find_if(items.rbegin(), items.rend(), [&](const Json& each) { return each["name"] == Json(name); });
    return item == items.rend() ? std::nullopt : std::optional<Json>(std::in_place, *item);
}

bool Player::Sees(const QString& name)
{
    // A limit of zero asks about this moment only, and through Try a refusal simply means no.
    return Try("until " + name + " 0")["ok"] == true;
}

bool Player::SeesText(const QString& text)
{
    const Json items = Do("see")["items"];
    return std::any_of(items.begin(), items.end(),
                       [&](const Json& item) { return item["text"].get<QString>().contains(text); });
}

bool Player::CanTap(const QString& name)
{
    const std::optional<Json> item = Item(name);
    return item && (*item)["tappable"] == true;
}

QString Player::TextOf(const QString& name)
{
    const std::optional<Json> item = Item(name);
    if (!item)
        Fail(name + " is not visible");
    return (*item)["text"].get<QString>();
}

Json Player::GetRecord(const QString& key)
{
    // Text that is not valid JSON gives a null value and no exception.
    return ParseJson(Get(key).get<QString>()).value_or(Json());
}

EventLog& Player::Events()
{
    if (process_.state() != QProcess::NotRunning)
        events_.Append(Do("log")["events"]);
    return events_;
}

void Player::Quit()
{
    // Makes a second Quit, or the destructor after Kill, do nothing.
    if (process_.state() == QProcess::NotRunning)
        return;
    Events();
    // The end of its input is what tells the game to finish; the events are fetched first because
    // no command can follow.
    process_.closeWriteChannel();
    process_.waitForFinished(AnswerPatienceMs);
    const std::string errors = process_.readAllStandardError().toStdString();
    EXPECT_TRUE(process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0) << errors;
    // A logged fault fails the test even when the exit code is 0.
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("fault: ")));
}

void Player::Kill()
{
    // Has to come before the kill, since the process can answer nothing afterwards. The exit
    // status is not checked, as a killed process has no normal one.
    Events();
    process_.kill();
    process_.waitForFinished();
    EXPECT_THAT(process_.readAllStandardError().toStdString(), testing::Not(testing::HasSubstr("fault: ")));
}

void Player::Restart(const QString& now)
{
    // Waits for the old process to end before a new one opens the same folders; after Kill there
    // is nothing left to end.
    Quit();
    if (!now.isEmpty())
        options_.Now = now;
    Start();
}

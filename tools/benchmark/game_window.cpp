// The game in its real window and on the machine's clock, visiting the menu and a level, typing in it and finding
// words. Arguments: the data folder, the settings file, the date and time, and perhaps --start-only, or --flat to
// draw the level's still layers as any other items, whose figures are then named with "flat." before them.

#include "platform/desktop/game_window.h"

#include "app/game_session.h"
#include "benchmark/probe.h"
#include "driver/campaigner.h"
#include "driver/sight.h"
#include "driver/thread_time.h"
#include "platform/audio/speaker.h"
#include "platform/device/device.h"
#include "play/board/game_board.h"
#include "play/content/word_cross.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQmlProperty>
#include <QSGTextureProvider>

using namespace Platform;

namespace {

void Touch(QQuickWindow& window, QPointF point, QEvent::Type type)
{
    const Qt::MouseButton held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, point, point, Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(FrameClock::RealTime() / 1ms));
    QCoreApplication::sendEvent(&window, &event);
}

void Tap(QQuickWindow& window, QPointF point)
{
    Touch(window, point, QEvent::MouseButtonPress);
    Touch(window, point, QEvent::MouseButtonRelease);
}

/// Taps the first of `controls` that can be reached, or else puts a window away, until the goal has held a while.
void TapUntil(QQuickWindow& window, QStringList controls, const std::function<bool(const Sight&)>& isThere)
{
    constexpr int CalmGlances = 8;
    const QDeadlineTimer patience(2min);
    for (int calm = 0; calm < CalmGlances; Probe::RunFor(500ms)) {
        const Sight sight(window);
        if (patience.hasExpired())
            qFatal("Stuck at %s", sight.Describe().dump().c_str());
        calm = isThere(sight) ? calm + 1 : 0;
        for (const QString& control : controls + QStringList{Campaigner::WayOut(sight)}) {
            if (const auto point = control.isEmpty() ? std::nullopt : sight.TapPoint(control)) {
                Tap(window, *point);
                break;
            }
        }
    }
}

bool IsInMenu(const Sight& sight)
{
    return !sight.Find("menu.busy") && sight.TapPoint("menu.settings");
}

bool IsInLevel(const Sight& sight)
{
    return sight.TapPoint("key.backspace").has_value();
}

/// Keeps the longest that the main thread has worked between two frames.
Task<> WatchStalls(Seconds* longest)
{
    for (;;) {
        const Seconds start = ThreadTime();
        co_await NextFrame();
        *longest = std::max(*longest, ThreadTime() - start);
    }
}

/// The level's still layers.
void FindStillLayers(QQuickItem* item, QList<QQuickItem*>* found)
{
    if (QString(item->metaObject()->className()).startsWith("StillLayer"))
        found->push_back(item);
    for (QQuickItem* child : item->childItems())
        FindStillLayers(child, found);
}

/// How often each still layer, from the top down, has been drawn again: its texture changes each time.
class LayerRedraws {
public:
    explicit LayerRedraws(const QList<QQuickItem*>& layers) : counts_(layers.size())
    {
        QList<QQuickItem*> sources;
        FindSources(layers.front()->window()->contentItem(), &sources);
        for (QQuickItem* source : std::as_const(sources)) {
            const qsizetype index = layers.indexOf(source->property("sourceItem").value<QQuickItem*>());
            if (index >= 0)
                QObject::connect(source->textureProvider(), &QSGTextureProvider::textureChanged, &context_,
                                 [this, index] { ++counts_[index]; });
        }
    }

    /// Since the last call.
    std::vector<int> Take() { return std::exchange(counts_, std::vector<int>(counts_.size())); }

    /// Reports NAME.layerN.redraws.
    static void Report(const QString& name, const std::vector<int>& counts)
    {
        for (size_t index = 0; index < counts.size(); ++index)
            Probe::Report(QString("%1.layer%2.redraws").arg(name).arg(index), counts[index]);
    }

private:
    static void FindSources(QQuickItem* item, QList<QQuickItem*>* found)
    {
        if (QString(item->metaObject()->className()).contains("ShaderEffectSource"))
            found->push_back(item);
        for (QQuickItem* child : item->childItems())
            FindSources(child, found);
    }

    std::vector<int> counts_;
    QObject context_;
};

/// Holds a key as long as a quick player does, and waits for the next.
void TypeKey(QQuickWindow& window, const QString& key)
{
    const auto point = Sight(window).TapPoint("key." + key);
    if (!point)
        qFatal("No tap reaches key.%s", qPrintable(key));
    Touch(window, *point, QEvent::MouseButtonPress);
    Probe::RunFor(100ms);
    Touch(window, *point, QEvent::MouseButtonRelease);
    Probe::RunFor(250ms);
}

/// The letters of the selected row that are still to be typed, in the order of typing.
QStringList Missing()
{
    const BlockLetter* row = GameBoard::Core->Select();
    const QString answer = WordCross::Core->Reply(row->Row());
    QStringList letters;
    for (const Letter* cell : row->PickEmptyLetter()) {
        if (cell->Empty())
            letters.push_back(answer[cell->Id()]);
    }
    return letters;
}

/// Types some letters of the selected row and takes them back, again and again, and then finds a few words,
/// weighing the frames from each word's last key until its motion is over.
void Play(QQuickWindow& window, const QString& prefix, LayerRedraws* redraws)
{
    static constexpr auto TypingLength = 30s;
    constexpr int Words = 3;
    if (GameBoard::Core->RowCount() <= Words)
        qFatal("The level has too few rows");

    if (redraws)
        redraws->Take();
    Probe::Span typing;
    Probe::Measure(window, typing, [&window] {
        for (const QDeadlineTimer end(TypingLength); !end.hasExpired();) {
            const QStringList missing = Missing();
            const QStringList letters = missing.mid(0, std::min<qsizetype>(3, missing.size() - 1));
            if (letters.isEmpty())
                qFatal("The selected row lacks too few letters");
            for (const QString& letter : letters)
                TypeKey(window, letter);
            for (qsizetype taken = 0; taken < letters.size(); ++taken)
                TypeKey(window, "backspace");
        }
    });
    Probe::Report(prefix + "typing", typing);
    if (redraws)
        LayerRedraws::Report("typing", redraws->Take());

    Probe::Span found;
    std::vector<int> foundRedraws(redraws ? redraws->Take().size() : 0);
    for (int word = 0; word < Words; ++word) {
        if (GameBoard::Core->Select()->Completion)
            TapUntil(window, {"clue.next"}, [](const Sight&) { return !GameBoard::Core->Select()->Completion; });
        for (QStringList letters = Missing(); letters.size() > 1; letters = Missing())
            TypeKey(window, letters.front());
        if (redraws)
            redraws->Take();
        Probe::Measure(window, found, [&window] {
            TypeKey(window, Missing().front());
            Probe::RunFor(3s);
        });
        if (redraws)
            std::ranges::transform(foundRedraws, redraws->Take(), foundRedraws.begin(), std::plus());
    }
    Probe::Report(prefix + "found", found);
    if (redraws)
        LayerRedraws::Report("found", foundRedraws);
}

void Visit(QQuickWindow& window, bool isFlat)
{
    const QString prefix = isFlat ? "flat." : "";
    TapUntil(window, {}, IsInMenu);
    if (!isFlat)
        Probe::WatchIdle(window, "menu");

    Seconds stall{};
    const Task<> watch = WatchStalls(&stall);
    TapUntil(window, {"level.play", "menu.play"}, IsInLevel);
    QList<QQuickItem*> layers;
    FindStillLayers(window.contentItem(), &layers);
    if (layers.isEmpty())
        qFatal("The level has no still layer");
    std::ranges::sort(layers, {}, &QQuickItem::y);
    std::optional<LayerRedraws> redraws;
    if (isFlat) {
        // Turning a layer off takes away the item that showed it, so they are all found first.
        for (QQuickItem* layer : std::as_const(layers))
            QQmlProperty::write(layer, "layer.enabled", false);
    } else {
        redraws.emplace(layers);
    }
    Probe::WatchIdle(window, prefix + "level", [&redraws] {
        if (redraws)
            redraws->Take();
    });
    if (redraws)
        LayerRedraws::Report("level", redraws->Take());
    Play(window, prefix, redraws ? &*redraws : nullptr);
    TapUntil(window, {"level.home"}, IsInMenu);
    watch.Cancel();
    if (!isFlat)
        Probe::Report("stall", stall / 1ms);
}

} // namespace

int main(int argc, char** argv)
{
    Desktop::GameWindow::ChooseRenderLoop();
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    Runtime runtime({.DataFolder = arguments.value(1), .SettingsFile = arguments.value(2)});
    DeviceClock::Set(QDateTime::fromString(arguments.value(3), Qt::ISODate));
    Speaker speaker;
    Desktop::GameWindow window(runtime);
    const GameSession game(window);
    window.show();

    Probe::AwaitFrame(window, "firstFrame", [] { return Scenes::Core->LoadCount() > 0; });
    Probe::AwaitFrame(window, "menuFrame", [] { return Scenes::Core->ActiveName() == "menu"; });
    if (!arguments.contains("--start-only"))
        Visit(window, arguments.contains("--flat"));
}

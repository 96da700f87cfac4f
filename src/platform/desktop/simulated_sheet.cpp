/*
 * Asks the player one question at a time on a sheet over the game. Ask fills the sheet, shows it
 * and sleeps until Choose, called by a button or the Escape key, stores a name in choice_; that
 * name is its result.
 */
#include "platform/desktop/simulated_sheet.h"

#include "platform/device/app_events.h"

#include <QQuickWindow>

namespace Platform::Desktop {

void SimulatedSheet::OnCreated()
{
    Core = this;
    window()->installEventFilter(this);
}

Task<QString> SimulatedSheet::Ask(Question question)
{
    co_await WaitUntil([this] { return !isVisible(); });

    QStringList names;
    QStringList labels;
    for (const Choice& choice : question.Choices) {
        names << choice.Name;
        labels << choice.Label;
    }
    SetTitle(question.Title);
    SetText(question.Text);
    SetOneLine(question.OneLine);
    SetChoiceLabels(labels);
    SetChoiceNames(names);
    // Without this the previous answer would end the wait below at once.
    choice_.clear();

    setVisible(true);
    if (question.LeavesGame)
        AppEvents::Instance()->SetPaused(true);
    co_await WaitUntil([this] { return !choice_.isEmpty(); });
    // Copied before the sheet is hidden, since a waiting question may then take over and clear it.
    const QString choice = choice_;
    setVisible(false);
    if (question.LeavesGame)
        AppEvents::Instance()->SetPaused(false);
    co_return choice;
}

bool SimulatedSheet::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Keys go to the app in front, not to the game behind it.
    if (!isVisible() || event->type() != QEvent::KeyPress)
        return false;
    // Escape picks the last choice, so a question must offer at least one.
    if (static_cast<const QKeyEvent*>(event)->key() == Qt::Key_Escape)
        Choose(ChoiceNames().back());
    return true;
}

} // namespace Platform::Desktop

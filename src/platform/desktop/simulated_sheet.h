#pragma once

#include "platform/scene/scene_component.h"

namespace Platform::Desktop {

/// Stands in for a screen of another app, such as the store or an ad, wherever a person would act on a phone.
class SimulatedSheet : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, Text, text)
    PUBLISHED(QStringList, ChoiceNames, choiceNames)
    PUBLISHED(QStringList, ChoiceLabels, choiceLabels)
    PUBLISHED(bool, OneLine, oneLine)

public:
    struct Choice {
        QString Name; ///< Its button is "sheet." followed by this.
        QString Label;
    };

    struct Question {
        QString Title;
        QString Text;
        std::vector<Choice> Choices; ///< The back key picks the last.
        bool LeavesGame = false;     ///< The game is in the background meanwhile.
        bool OneLine = false;        ///< The text is an address, cut short rather than broken.
    };

    static inline Slot<SimulatedSheet> Core;

    /// Gives the name of the choice made. Questions wait their turn.
    Task<QString> Ask(Question question);

    Q_INVOKABLE void Choose(const QString& name) { choice_ = name; }

private:
    void OnCreated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString choice_;
};

} // namespace Platform::Desktop

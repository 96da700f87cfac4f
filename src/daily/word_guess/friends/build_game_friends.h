#pragma once

#include "daily/word_guess/friends/challenge_rules.h"
#include "platform/scene/scene_component.h"
#include "platform/widgets/label.h"

namespace NewGame::DailyGame::Password {

/// The form in which the player writes a challenge for friends.
class BuildGameFriends : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    // The three fields, as typed.
    PUBLISHED(QString, Name, name)
    PUBLISHED(QString, Question, question)
    PUBLISHED(QString, Reply, reply)
    /// The answer's letters for the boxes, and the line that counts them; both are empty without an answer.
    PUBLISHED(QString, BoxLetter, boxLetter)
    PUBLISHED(QString, BuildNumber, buildNumber)

    REFERENCE(QQuickItem, Panel, panel)
    // The fields' placeholders, which the form writes itself.
    REFERENCE(Platform::Label, NameHolder, nameHolder)
    REFERENCE(Platform::Label, QuestionHolder, questionHolder)
    REFERENCE(Platform::Label, ReplyHolder, replyHolder)

public:
    // The daily quota.
    static bool IsFull();
    static void CapacityRestart();
    /// Restarts it with the first call of a new day.
    static void RestartCapacityDaily();

    /// Shows the form, empty.
    void Open();
    Q_INVOKABLE Task<> Send();

private:
    void OnCreated() override;

    ChallengeDraft Draft() const { return ChallengeDraft::FromInputs(Name(), Question(), Reply()); }
    void Restart();
    void BoxWrite();
    Task<bool> IsFindWord(QString word);
    Task<bool> AcceptUnknownWord(QString word);
    Task<> SendChallenge(ChallengeDraft draft);
};

} // namespace NewGame::DailyGame::Password

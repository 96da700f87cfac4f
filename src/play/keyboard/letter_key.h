#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// One key of the on-screen keyboard.
class LetterKey : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The word guess's verdicts on a letter, from the lowest up.
    enum Mark { Unmarked, Absent, Elsewhere, Correct };
    Q_ENUM(Mark)

    PUBLISHED(QString, KeyCode, keyCode)
    /// Its place on the keyboard, in reading order of the layout.
    PUBLISHED(int, Index, index)
    /// It shows its letter and can be pressed.
    PUBLISHED(bool, IsStarted, isStarted)
    PUBLISHED(Mark, Verdict, verdict, Unmarked)
    REFERENCE(Animator, Move, move)

public:
    Q_INVOKABLE void Call();

    void Startup();
    void Hidden();
    /// Draws the eye to the key.
    void Effect();
    void AllSetup(bool isHidden) { isHidden ? Hidden() : Startup(); }
    /// A key never falls back to a lower verdict.
    void Raise(Mark verdict) { SetVerdict(std::max(Verdict(), verdict)); }

private:
    void Play(const QString& state);
};

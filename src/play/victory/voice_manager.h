#pragma once

#include "platform/scene/scene_component.h"
#include "play/victory/praise_order.h"

#include <QQmlListProperty>

class VoiceTrack : public QObject {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Name, name)
    PUBLISHED(QString, Word, word)
    /// Variants of the same praise; at least one.
    PUBLISHED(QStringList, Clip, clips)
};

/// The compliment after a win: a word on the screen and its sound.
class VoiceManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<VoiceTrack> voiceMan READ VoiceMan FINAL)

    /// The tracks play in order rather than at random.
    PUBLISHED(bool, SmartVoice, smartVoice, true)
    PUBLISHED(QString, Word, word)
    REFERENCE(QQuickItem, Effect, effect)

public:
    /// Ignored while a praise runs. Unless `isFast`, only one praise in five is heard.
    void Call(bool isFast);

private:
    /// Lasts as long as the process.
    virtual PraiseOrder& Order();
    QQmlListProperty<VoiceTrack> VoiceMan() { return {this, &tracks_}; }

    const VoiceTrack& PickTrack();
    Task<> CallWait(bool isFast);
    Task<> CallVoice(QString clip, bool isFast);

    QList<VoiceTrack*> tracks_;
    Task<> praise_;
    Task<> voice_;
};

/// A second voice, which keeps its own place in the order.
class GameVoiceManager : public VoiceManager {
    Q_OBJECT
    QML_ELEMENT

private:
    PraiseOrder& Order() override;
};

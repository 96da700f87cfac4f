#pragma once

#include "platform/scene/scene_component.h"

/// A panel that pages through a prepared series of speeches once, and then fades itself out.
class DialogManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Handed on with `completedDialogs`.
    PUBLISHED(int, Id, sequenceId)
    /// Its children are the pages, in order.
    REFERENCE(QQuickItem, TextDialogs, textDialogs)
    PUBLISHED(QString, DialogSound, dialogSound)

public:
    Q_INVOKABLE Task<> Next();
    /// Ends the sequence, on whatever page.
    Q_INVOKABLE void Completed();

signals:
    void completedDialogs(int sequenceId);

private:
    void OnStart() override { Setup(); }

    Task<> Setup();

    int dialogId_ = 0;
    bool isPause_ = false;
    bool isCompleted_ = false;
};

#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

/// The toast: a short message that comes and goes by itself. A new one replaces the one shown.
class LogMessage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Text, text)
    PUBLISHED(bool, IsShown, isShown)
    /// How far above its usual place it stands.
    PUBLISHED(double, Rise, rise)
    REFERENCE(Animator, Logs, logs)

public:
    static inline Slot<LogMessage> Core;

    void Print(const QString& log, bool back, Seconds timer, double top);

private:
    void OnCreated() override { Core = this; }
    Task<> Play(bool back, Seconds timer);

    Task<> showing_;
};

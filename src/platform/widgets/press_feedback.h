#pragma once

#include <QQmlEngine>

namespace Platform {

/// How the game answers a press beyond the widget's own motion.
class PressFeedbackPort {
public:
    virtual ~PressFeedbackPort() = default;

    virtual void Pressed() {}
};

class PressFeedback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE void Give();
};

} // namespace Platform

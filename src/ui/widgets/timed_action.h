#pragma once

#include "platform/scene/optional_reference.h"
#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"

#include <QQmlListProperty>

/// Acts once, some time after each enabling: on items, buttons, an animator or the scene. With neither items nor an
/// animator it acts on itself. QML knows it as `TimedAction`, since the countdown has its name.
class TimeEvent : public SceneComponent {
    Q_OBJECT
    QML_NAMED_ELEMENT(TimedAction)
    Q_PROPERTY(QQmlListProperty<QQuickItem> events READ Events FINAL)
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttonEvents READ ButtonEvents FINAL)

    PUBLISHED(double, Secends, secends, 0.5)
    /// The least and the most of a random delay, which counts when the least is above 0.
    PUBLISHED(QPointF, RandomSeconds, randomSeconds)
    /// The delay begins only once `ObjectChecked` is shown or hidden as `BoolChecked` says.
    PUBLISHED(bool, BeginByThread, beginByThread)
    OPTIONAL_REFERENCE(QQuickItem, ObjectChecked, objectChecked)
    PUBLISHED(bool, BoolChecked, boolChecked)

    /// Shows the items and enables the buttons, or the reverse.
    PUBLISHED(bool, ShowOrHide, showOrHide)
    PUBLISHED(bool, StartupHide, startupHide)
    PUBLISHED(bool, DestroyEnd, destroyEnd)

    OPTIONAL_REFERENCE(Animator, Animation, animator)
    PUBLISHED(QString, KeyName, keyName)

    PUBLISHED(bool, RestartPage, restartPage)
    PUBLISHED(bool, PreviusPage, previusPage)
    PUBLISHED(bool, NextPage, nextPage)
    PUBLISHED(bool, Logs, logs)

public:
    Q_INVOKABLE void HideStartup();
    /// Switches the timer on or off, leaving its item as it is.
    Q_INVOKABLE void DsiplayMode(bool enabled);

private:
    using Items = std::vector<QPointer<QQuickItem>>;

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override { pending_.Cancel(); }

    QQmlListProperty<QQuickItem> Events() { return {this, &listedEvents_}; }
    QQmlListProperty<QQuickItem> ButtonEvents() { return {this, &listedButtons_}; }

    Task<> Schedule();
    void Act();
    void ActOn(QQuickItem* item) const;
    void Animate() const;
    void ChangeScene() const;

    QList<QQuickItem*> listedEvents_;
    QList<QQuickItem*> listedButtons_;
    // The same, guarded: an action may destroy them.
    Items events_;
    Items buttons_;
    Task<> pending_;
    bool isSwitchedOn_ = true;
};

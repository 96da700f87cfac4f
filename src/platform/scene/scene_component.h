#pragma once

#include "platform/scene/properties.h"
#include "platform/scene/slot.h"
#include "platform/time/wait.h"

#include <QQuickItem>

/// A piece of the game that lives in a scene: it owns state and sequence, and its QML is its look.
///
/// It is "enabled" while it and all its parents are visible. Every component of a scene is created before any is
/// enabled or started, each in the order in which the scene lists them.
class SceneComponent : public QQuickItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit SceneComponent(QQuickItem* parent = nullptr);
    ~SceneComponent() override;

    /// Gives the components that QML has made under `root` their `OnCreated` and `OnEnable`.
    static void CreateAllUnder(const std::vector<QQuickItem*>& roots);
    /// Creates the components that QML has made by itself, and starts those that are enabled for the first time.
    static void StartPending();
    static void FrameAll();
    /// Ends the components under `root` while all of them are still whole.
    static void EndAllUnder(QQuickItem* root);

    bool HasEnded() const { return phase_ == Phase::Ended; }

protected:
    /// Once, shown or not. The place to fill a slot.
    virtual void OnCreated() {}
    virtual void OnEnable() {}
    /// Once, after the first `OnEnable` and before the first `OnFrame`.
    virtual void OnStart() {}
    /// Every frame while enabled.
    virtual void OnFrame() {}
    virtual void OnDisable() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnQuit() {}
    /// Once, after the component's tasks have ended and before its slot empties.
    virtual void OnDestroy() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    enum class Phase { Made, Created, Started, Ending, Ended };

    void Create();
    void FollowVisibility();
    void BeginEnding();
    void FinishEnding();
    void Call(void (SceneComponent::*hook)());
    bool IsLive() const { return phase_ == Phase::Created || phase_ == Phase::Started; }

    Phase phase_ = Phase::Made;
    bool isShown_ = false;
    bool followsVisibility_ = false;
};

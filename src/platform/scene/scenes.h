#pragma once

#include "platform/scene/slot.h"
#include "platform/time/wait.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace Platform {

class ItemBuilder;

struct SceneEntry {
    QString Name;
    QUrl Source;
    /// Made with the scene's first load, before the scene itself, and then kept above every later scene.
    QUrl Persistent;
};

/// The scenes by build index. One is loaded at a time; the old one is destroyed before any component of the
/// new one is created.
class Scenes final : public QObject {
public:
    static inline Slot<Scenes> Core;

    Scenes(QQmlEngine* engine, QQuickItem* canvas, std::vector<SceneEntry> entries);
    ~Scenes() override;

    /// Changes scene with the next frame.
    Task<> Load(int buildIndex);
    /// Reads the scene and makes its items while the old one plays on, then changes to it.
    Task<> LoadAsync(int buildIndex);

    /// -1 before the first load.
    int ActiveIndex() const { return activeIndex_; }
    QString ActiveName() const;
    int Count() const { return static_cast<int>(entries_.size()); }
    /// Goes up just before a scene is made, also when that is the same scene again.
    int LoadCount() const { return loadCount_; }
    Seconds TimeSinceLoad() const { return FrameClock::GameTime() - loadTime_; }
    /// Whether a scene is being read or made between the frames.
    bool IsReading() const;

    /// Moves an item above the scenes, where it outlives them. Its QML must not refer to the scene that it leaves.
    void Keep(QQuickItem* item);

private:
    QQmlComponent* Source(const QUrl& url, QQmlComponent::CompilationMode mode);
    /// What a change to this scene has to make, in order.
    std::vector<QUrl> PartsOf(int buildIndex) const;
    void Change(int buildIndex, const std::map<QUrl, QQuickItem*>& built = {});
    Task<> TidyUp();

    QQmlEngine* engine_;
    QQuickItem* canvas_;
    std::unique_ptr<ItemBuilder> builder_;
    std::vector<SceneEntry> entries_;
    std::map<QUrl, QQmlComponent*> sources_;
    std::set<QUrl> madePersistent_;
    QQuickItem* scene_ = nullptr;
    int activeIndex_ = -1;
    int loadCount_ = 0;
    Seconds loadTime_{};
};

} // namespace Platform

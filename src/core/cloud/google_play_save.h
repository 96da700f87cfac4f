#pragma once

#include "core/cloud/snapshot_list.h"
#include "platform/scene/scene_component.h"

namespace Game::Cloud {

enum class ConnectionType { Connecting, NormalConnected, LoadConnected, ErrorConnection };

/// Stores the key snapshot. Until it is connected it drops every write.
class GooglePlaySave : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    PUBLISHED(bool, ShowLogs, showLogs)
    PUBLISHED(QString, Logs, logs)

public:
    using SceneComponent::SceneComponent;

    ConnectionType Connection = ConnectionType::Connecting;

    bool IsConnected() const { return Connection == ConnectionType::NormalConnected; }

    /// Stores the list once two seconds have passed without a newer one.
    void Write(const GameStoreList& content);
    void FastWrite(const GameStoreList& content);
    static GameStoreList GetLastStore();
    void SetLog(const QString& text);

private:
    Task<> Store(GameStoreList content, Seconds delay);

    Task<> writing_;
};

} // namespace Game::Cloud

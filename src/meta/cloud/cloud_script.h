#pragma once

#include "core/cloud/cloud_manager.h"

/// The face of the cloud save while the menu stands: its dialogs, toasts and curtain, and the menu's cloud button.
class CloudScript : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, Linked, linked)
    /// Empty until the manager has reported the link.
    PUBLISHED(QString, Status, status)

public:
    static inline Slot<CloudScript> Core;

    Q_INVOKABLE void OnCloudCall();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroy() override;

    void GameCloudNewSetup();
    Task<> OnDialogCloud(QString title, QString text, QString verify, Game::Cloud::CloudManager::InputType type,
                         QString inputTitle);

    /// Offered again when the address is asked for once more, so that a slip is mended rather than retyped.
    QString typedAddress_;
};

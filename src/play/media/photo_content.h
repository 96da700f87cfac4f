#pragma once

#include "platform/scene/scene_component.h"
#include "platform/video/clip_player.h"

class BlockLetter;

/// The picture of the selected clue, which is shown small, enlarged or over the whole screen. A clip clue plays
/// in it.
class PhotoContent : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Empty while the picture is missing.
    PUBLISHED(QString, Picture, picture)
    PUBLISHED(bool, IsLoading, isLoading)
    PUBLISHED(bool, IsLarge, isLarge)
    REFERENCE(QQuickItem, Fullscreen, fullscreen)

public:
    /// Shows the row's picture, downloading it when it is missing, or plays its clip. Null shows none.
    void SetPhoto(BlockLetter* row);

    /// Enlarges the picture, or shrinks it again.
    Q_INVOKABLE void Button();
    Q_INVOKABLE void OnFullscreen();

private:
    void OnCreated() override;
    void OnDestroy() override;

    Task<> Fetch(BlockLetter* row);

    Task<> fetch_;
    Platform::ClipPlayer clip_{"clue"};
    const BlockLetter* clipRow_ = nullptr;
};

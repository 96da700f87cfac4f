#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/sprites.h"
#include "ui/panels/panel_fades.h"
#include "ui/shell/hold.h"

namespace Game::UI {

/// The busy curtain. It keeps no count: any `Close` lowers it. What is asked of it before it exists waits for it.
class GameLoading : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Panel, panel)
    /// Two more layers: a plain one, and one with a picture and a label.
    REFERENCE(QQuickItem, Screen, screen)
    REFERENCE(QQuickItem, BackgroundLayer, backgroundLayer)
    PUBLISHED(QString, BackgroundPicture, backgroundPicture)
    /// The table whose title row is the label.
    PUBLISHED(QString, Localization, localization)
    PUBLISHED(QString, LoadingText, loadingText)
    PUBLISHED(QStringList, Families, families)
    PUBLISHED(bool, RightToLeft, rightToLeft)

public:
    using FadeMode = PanelFades::FadeMode;

    static inline Slot<GameLoading> Core;

    static Task<> Open();
    static Task<> Close();
    /// Opens it now and closes it when the hold ends.
    static Hold Raise();
    static bool IsLoading();

    static Task<> OnScreen(bool isBackground, FadeMode mode);
    static Task<> OnScreen(bool isBackground);
    static Task<> OnScreenFastShow(bool isBackground);
    static void SetBackground(const Sprite& sprite);

private:
    static Task<QQuickItem*> ShowLayer(bool isBackground, double opacity);

    void OnCreated() override;
    Task<> Setup();
};

} // namespace Game::UI

using Game::UI::GameLoading;

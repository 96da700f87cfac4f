#pragma once

#include "platform/scene/optional_reference.h"
#include "platform/scene/scene_component.h"
#include "ui/buttons/animation_box.h"

namespace Game::UI {

enum class ClickButtonStatus { None, Push, Drag, Exit, Click };

class ButtonSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QColor, Normal, normal, Qt::white)
    PUBLISHED(QColor, Click, click, Qt::green)
    PUBLISHED(QColor, Deactive, deactive, QColor::fromRgbF(0.5, 0.5, 0.5))
    REFERENCE(Game::UI::AnimationBox, PointerColor, pointerColor)
    OPTIONAL_REFERENCE(Game::UI::AnimationBox, PointerDown, pointerDown)
    /// Also settles a button that is at rest.
    REFERENCE(Game::UI::AnimationBox, PointerUp, pointerUp)
};

/// A button that changes colour with its state, and that still answers a tap when it is locked.
class SpriteButton : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, Unlocked, unlocked, true)
    PUBLISHED(bool, Interactable, interactable, true)
    REFERENCE(Game::UI::ButtonSettings, Settings, settings)
    /// What its pictures and labels take as their colour.
    PUBLISHED(QColor, Tint, tint, Qt::white)

public:
    Q_INVOKABLE void Press();
    Q_INVOKABLE void Release();
    Q_INVOKABLE void Click();

    /// Applies the look of the current state.
    void SetButton();
    void PushDown();
    void PushUp();
    void Restart();

signals:
    void buttonEvent();
    void buttonNoAccessEvent();

private:
    void OnCreated() override;
    void OnEnable() override { Restart(); }
    void OnFrame() override;

    bool IsOpen() const { return Unlocked() && Interactable(); }
    void Enter(ClickButtonStatus status);
    void Spring();

    ClickButtonStatus status_ = ClickButtonStatus::None;
    Seconds startupTimer_{};
    /// The value of `Interactable` that the look was last made for.
    bool isChecking_ = false;
};

} // namespace Game::UI

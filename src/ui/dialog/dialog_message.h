#pragma once

#include "platform/scene/scene_component.h"
#include "ui/dialog/dialog_box.h"

/// The one modal dialog window. It is open while it is visible.
class DialogMessage : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The frame, by the buttons that it holds: none, a lone verify button, or any other set.
    enum class Frame { NormalWindows, SingleWindows, TwinWindows };
    Q_ENUM(Frame)

    PUBLISHED(Frame, WindowFrame, frame)
    PUBLISHED(int, WindowHeight, windowHeight)
    PUBLISHED(QString, TopIcon, topIcon)
    PUBLISHED(QString, RightIcon, rightIcon)
    PUBLISHED(QString, Title, title)
    PUBLISHED(QString, LightText, lightText)
    PUBLISHED(QString, DarkText, darkText)
    PUBLISHED(QString, Currency, currency)

    PUBLISHED(QString, VerifyText, verifyText)
    PUBLISHED(bool, IsVerifyBlue, isVerifyBlue)
    PUBLISHED(QString, CancelText, cancelText)
    PUBLISHED(QString, VerifyBText, verifyBText)
    PUBLISHED(QString, VerifyBlueText, verifyBlueText)

    PUBLISHED(QString, InfoLight, infoLight)
    PUBLISHED(QString, InfoDark, infoDark)
    PUBLISHED(bool, IsInfoShown, isInfoShown)

    PUBLISHED(QString, InputTitle, inputTitle)
    /// The view writes back what is typed.
    PUBLISHED(QString, InputText, inputText)
    PUBLISHED(int, InputType, inputType)

public:
    static inline Slot<DialogMessage> Core;

    void Show(std::shared_ptr<DialogBox> request);
    /// Only the first answer to a showing counts.
    void Answer(DialogAnswer answer);

    Q_INVOKABLE void DialogCall(int eventId) { Answer(static_cast<DialogAnswer>(eventId)); }
    Q_INVOKABLE void Info() { SetIsInfoShown(!IsInfoShown()); }

private:
    void OnCreated() override { Core = this; }
    void Publish(const DialogBox& request);

    std::shared_ptr<DialogBox> unanswered_;
};

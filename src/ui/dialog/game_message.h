#pragma once

#include "ui/dialog/dialog_box.h"
#include "ui/panels/panel_fades.h"

/// The patient way to the modal dialog: a request waits until the window is free instead of replacing its content.
namespace Game::UI::GameMessage {

enum class ClickType { None, Verify, Cancel, Close };
enum class TextType { Up, Down, Both };
enum class SpriteType { Normal, FreeSize };
enum class ButtonType { Normal, Blue };
using PanelFades::FadeMode;

struct InputBox {
    ClickType Click = ClickType::None;
    QString Title{};
    QString Text{};
    int ContentType = ::InputBox::Standard;
};

/// The window shows the texts, the buttons' labels, the currency and the input row; it has no use for the rest.
struct DialogBox {
    /// Gets a fresh record, of which only `Inputs` is filled in.
    std::function<void(const DialogBox&)> Callback{};
    bool BackgroundSupport = false;
    QString Title{};
    QString Text{};
    bool TextBack = false;
    QString TextDown{};
    bool TextDownBack = false;
    QString Verify{};
    QString VerifyBlue{};
    QString Cancel{};
    bool Close = true;
    QString Currency{};
    Sprite CurrencyIcon{};
    int Scale = 800;
    ButtonType Button = ButtonType::Normal;
    Sprite Icon{};
    SpriteType IconType = SpriteType::Normal;
    TextType TextMode = TextType::Up;
    InputBox Inputs{};
    QString Url{};
};

/// False in the first 1.25 s of a scene, when requests are dropped.
bool CanUsing();
bool GetOpen();

void Dialog(DialogBox request);
/// As Dialog, and waits. The answer is `None` when the request was dropped or replaced.
Task<InputBox> Ask(DialogBox request);

DialogBox ConvertOldToNew(const ::DialogBox& answered);

Task<> Fade(QQuickItem* panel, FadeMode mode, Seconds duration = 0.15s);
void OpenPanel(QQuickItem* panel);
void ClosePanel(QQuickItem* panel);

} // namespace Game::UI::GameMessage

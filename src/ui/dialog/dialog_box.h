#pragma once

#include "platform/widgets/sprites.h"

#include <functional>

enum class DialogAnswer {
    None = -1,
    Verify = 0,
    Cancel = 1, ///< Also the second and the blue button.
    Close = 2,  ///< The back key or the close button.
};

enum class BUTTON_TYPE { NORMAL, BLUE };

/// The input row of a dialog, and the player's answer.
struct InputBox {
    static constexpr int Standard = 0;
    static constexpr int Integer = 2;
    static constexpr int Email = 6;

    DialogAnswer Click = DialogAnswer::None;
    QString Title{}; ///< The row shows only when it has one.
    QString Text{};
    int ContentType = Standard;
};

/// A request to the modal dialog. Whatever is left empty is not shown.
struct DialogBox {
    std::function<void(const DialogBox&)> Callback{};
    bool Farsi = false;
    Sprite TOPIcon{};
    Sprite RIGHTIcon{};
    QString Title{};
    QString LightText{};
    QString DarkText{};
    BUTTON_TYPE VerifyButtonType = BUTTON_TYPE::NORMAL;
    QString Verify{};
    QString Cancel{};
    QString VerifyB{};
    QString VerifyBlue{};
    QString InfoLight{};
    QString InfoDark{};
    QString Currency{};
    int Scale = 900; ///< The window's height; it grows beyond this when its content needs more.
    QString Url{};
    InputBox Inputs{};
    /// A later request took the window before this one was answered.
    bool Replaced = false;

    bool IsWaiting() const { return Inputs.Click == DialogAnswer::None && !Replaced; }
};

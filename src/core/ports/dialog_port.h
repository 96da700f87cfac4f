#pragma once

#include "platform/device/port.h"
#include "platform/time/frame_clock.h"

#include <QString>

/// The modal dialog, the toast and the busy curtain.
class DialogPort {
public:
    struct Message {
        bool Farsi = false;
        int Scale = 0; ///< The window's height.
        QString Title;
        QString LightText;
        QString DarkText;
        QString Verify;
        QString Cancel;
        std::function<void(bool verified)> OnAnswer; ///< May be empty.
    };

    virtual ~DialogPort() = default;

    virtual void Dialog(const Message& /*message*/) {}
    virtual void Print(const QString& /*text*/, Seconds /*stay*/) {}
    virtual void SetBusy(bool /*busy*/) {}
};

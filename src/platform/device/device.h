#pragma once

#include <QDateTime>
#include <QString>

namespace Platform {

struct DeviceFacts {
    QString UniqueId;
    QString Name;
    QString Model;
    QString OperatingSystem;
    QString Processor;
    QString Graphics;
    QString Country; ///< Of the SIM card, or else of the locale, in lower case.
    int ApiLevel = 0;
    bool IsOnline = true;

    QString PackageId;
    QString AppVersion;
    QString DataFolder;
};

DeviceFacts& Device();

namespace DeviceClock {

/// The local time that the device shows, which its user can change.
QDateTime Now();
/// Sets the time, which from then on moves with the frame clock alone.
void Set(const QDateTime& now);

} // namespace DeviceClock
} // namespace Platform

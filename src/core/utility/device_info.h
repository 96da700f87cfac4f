#pragma once

#include "platform/data/json.h"

namespace Game::Utility {

/// How the device describes itself to the game's servers.
struct DeviceInfoSmall {
    QString DeviceId;
    QString Screen;
    QString OperatingSystem;
    QString DeviceName;
    QString DeviceModel;
    QString ProcessorType;

    JSON_RECORD(DeviceInfoSmall, DeviceId, Screen, OperatingSystem, DeviceName, DeviceModel, ProcessorType)
};

struct DeviceInfo {
    QString DeviceId;
    QString ScreenResolution;
    QString ViewportSize;
    QString ScreenDPI;
    QString OperatingSystem;
    QString DeviceName;
    QString DeviceType;
    QString DeviceModel;
    QString ProcessorType;
    QString ProcessorCount;
    QString GraphicsDeviceName;
    bool GraphicsMultiThreaded = false;

    JSON_RECORD(DeviceInfo, DeviceId, ScreenResolution, ViewportSize, ScreenDPI, OperatingSystem, DeviceName,
                DeviceType, DeviceModel, ProcessorType, ProcessorCount, GraphicsDeviceName, GraphicsMultiThreaded)
};

enum class FrameRateType { Free = 1000, Align = 60, Lock = -1 };

DeviceInfoSmall GetDeviceInfoSmall();
DeviceInfo GetDeviceInfo();
QString GetDeviceUniqueIdentifier();
qint32 GetDeviceUniqueIdHash();
/// 0 off Android.
int GetAPILevel();
bool NetworkAccess();

/// The last segment of the package id in lower case, which names the game's folders on the servers.
QString GameName();

void GameLog();
void SetFrame(int framesPerSecond = 60);
void SetFrame(FrameRateType type);

} // namespace Game::Utility

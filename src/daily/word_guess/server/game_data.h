#pragma once

#include "core/time/date_time.h"

namespace Game::Friends {

enum class InviteType { Register, User, UserRandom, UserReport };

struct SystemData {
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
    QString GraphicsMultiThreaded;

    JSON_RECORD(SystemData, ScreenResolution, ViewportSize, ScreenDPI, OperatingSystem, DeviceName, DeviceType,
                DeviceModel, ProcessorType, ProcessorCount, GraphicsDeviceName, GraphicsMultiThreaded)
};

/// One challenge, as it travels to and from the friends server.
struct GameData {
    bool Active = false; ///< A request without it is not sent.
    QString Version;
    QString Code;
    QString Name;
    QString Question;
    QString Reply;
    int Report = 0;
    DateTime Date; ///< When the answer arrived.
    QString DeviceId;
    QString DeviceIdFull;
    QString Create;
    SystemData System;

    JSON_RECORD(GameData, Active, Version, Code, Name, Question, Reply, Report, DeviceId, DeviceIdFull, Create,
                System)
};

} // namespace Game::Friends

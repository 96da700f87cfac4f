#include "core/utility/device_info.h"

#include "core/security/cipher.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"
#include "platform/time/frame_clock.h"

#include <QGuiApplication>
#include <QScreen>
#include <QThread>

namespace Game::Utility {
namespace {

using Platform::Device;

QString SizeText(QSize size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

QString ScreenResolution()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return SizeText(screen ? screen->size() * screen->devicePixelRatio() : QSize(0, 0));
}

} // namespace

DeviceInfoSmall GetDeviceInfoSmall()
{
    return {.DeviceId = Device().UniqueId,
            .Screen = ScreenResolution(),
            .OperatingSystem = Device().OperatingSystem,
            .DeviceName = Device().Name,
            .DeviceModel = Device().Model,
            .ProcessorType = Device().Processor};
}

DeviceInfo GetDeviceInfo()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return {.DeviceId = Device().UniqueId,
            .ScreenResolution = ScreenResolution(),
            .ViewportSize = SizeText(Platform::Display::Instance()->PixelSize()),
            .ScreenDPI = QString::number(screen ? static_cast<int>(screen->physicalDotsPerInch()) : 0),
            .OperatingSystem = Device().OperatingSystem,
            .DeviceName = Device().Name,
            .DeviceType = Device().ApiLevel > 0 ? "Handheld" : "Desktop",
            .DeviceModel = Device().Model,
            .ProcessorType = Device().Processor,
            .ProcessorCount = QString::number(QThread::idealThreadCount()),
            .GraphicsDeviceName = Device().Graphics};
}

QString GetDeviceUniqueIdentifier()
{
    return Device().UniqueId;
}

qint32 GetDeviceUniqueIdHash()
{
    return Security::TextHash32(Device().UniqueId);
}

int GetAPILevel()
{
    Platform::Log::Info(QString("Android API is %1").arg(Device().ApiLevel));
    return Device().ApiLevel;
}

bool NetworkAccess()
{
    return Device().IsOnline;
}

QString GameName()
{
    return Device().PackageId.section(u'.', -1).toLower();
}

void GameLog()
{
    Platform::Log::SetEnabled(true);
}

void SetFrame(int framesPerSecond)
{
    // Anything else asks for the platform's own rate.
    Platform::FrameClock::SetTargetFrameRate(framesPerSecond > 0 ? framesPerSecond
                                                                 : static_cast<int>(FrameRateType::Align));
}

void SetFrame(FrameRateType type)
{
    SetFrame(static_cast<int>(type));
}

} // namespace Game::Utility

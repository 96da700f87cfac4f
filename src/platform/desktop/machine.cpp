#include "platform/desktop/machine.h"

#include "platform/data/settings.h"

#include <QCryptographicHash>
#include <QLocale>
#include <QSysInfo>

#include <ctime>

namespace Platform::Desktop {
namespace {

// The language is chosen by the country, so one that is no country's code is refused with the settings.
const bool isCountryChecked = Settings::Restrict(
    "Country",
    [](const QString& code) { return code.size() == 2 && QLocale::codeToTerritory(code) != QLocale::AnyTerritory; },
    "a country's two-letter code");

} // namespace

DeviceFacts DescribeMachine(const QString& dataFolder)
{
    // Each data folder is a device of its own, and the machine's id never leaves it.
    const QString folder = QDir(dataFolder).absolutePath();
    const QByteArray identity = QSysInfo::machineUniqueId() + folder.toUtf8();
    return {
        .UniqueId = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).left(16).toHex(),
        .Name = "Desktop",
        .Model = QSysInfo::productType(),
        .OperatingSystem = QSysInfo::prettyProductName(),
        .Processor = QSysInfo::currentCpuArchitecture(),
        .Graphics = "Qt Quick",
        .Country = Settings::Text("Country"),
        .ApiLevel = 33,
        .PackageId = Settings::Text("PackageId"),
        .AppVersion = Settings::Text("Version"),
        .DataFolder = folder,
    };
}

std::chrono::microseconds Uptime()
{
    using namespace std::chrono;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return seconds(now.tv_sec) + duration_cast<microseconds>(nanoseconds(now.tv_nsec));
}

} // namespace Platform::Desktop

#include "platform/data/own_files.h"

#include <QRegularExpression>

#include <sys/types.h>

#include <limits>

namespace Platform::OwnFiles {
namespace {

constexpr auto UnfinishedEnding = ".part";

/// The captures of a share are numbered by a count in the store, which a damaged store may hold as any number.
bool IsSharedPicture(const QString& name)
{
    static const QRegularExpression Form(QString(R"(^(%1|%2)(-?[0-9]+)?\.png$)").arg(GameLogo, StoryLogo));
    return Form.match(name).hasMatch();
}

} // namespace

QStringList Names()
{
    QStringList names{Lock, Probe, Store, ClientId, Profile, SimulatedStore, SimulatedNotifications};
    for (const char* companion : StoreCompanions)
        names << QString(Store) + companion;
    for (const char* cache : PictureCaches)
        names << cache;
    return names;
}

QStringList GuardedFiles()
{
    return {Lock, ClientId, Profile, SimulatedStore, SimulatedNotifications};
}

bool IsReplacedByName(const QString& name)
{
    return name == ClientId || name == Profile || name == SimulatedStore || name == SimulatedNotifications ||
           IsSharedPicture(name);
}

bool IsPictureName(const QString& name)
{
    // As a server names them: no hidden file, no folder and no way up, and an ending that tells how it is written.
    static const QRegularExpression Form(R"(^[^./\\][^/\\]*\.(png|jpe?g)$)",
                                         QRegularExpression::CaseInsensitiveOption);
    return !name.contains("..") && Form.match(name).hasMatch();
}

QString UnfinishedWrite(const QString& name, qint64 process, int serial)
{
    return QString("%1.%2.%3%4").arg(name).arg(process).arg(serial).arg(UnfinishedEnding);
}

bool IsUnfinishedWrite(const QString& name, bool (*isOwn)(const QString&))
{
    // FILE.PID.SERIAL.part, as ReplaceFile names it; the count wraps to below 0 after its largest.
    static const QRegularExpression Form(R"(^(.+)\.[1-9][0-9]*\.-?[1-9][0-9]*\.part$)");
    const QRegularExpressionMatch match = Form.match(name);
    return match.hasMatch() && isOwn(match.captured(1));
}

QString LongestName()
{
    // The widest process id and count that their types hold, and the widest number of a capture or of a file set
    // aside.
    constexpr qint64 WidestProcess = std::numeric_limits<pid_t>::max();
    constexpr int WidestCount = std::numeric_limits<int>::lowest();
    const QString widestCapture = QString::number(std::numeric_limits<int>::lowest());
    const QString widestSetAside = QString::number(std::numeric_limits<int>::max());
    QStringList names = Names();
    for (const char* logo : {GameLogo, StoryLogo})
        names << logo + widestCapture + ".png";
    QString longest;
    const auto measure = [&longest](const QString& name) {
        if (name.size() > longest.size())
            longest = name;
    };
    for (const QString& name : names) {
        measure(IsReplacedByName(name) ? UnfinishedWrite(name, WidestProcess, WidestCount) : name);
        // The store's companions go aside along with it.
        measure(name + SetAsideEnding + widestSetAside + (name == Store ? "-journal" : ""));
    }
    return longest;
}

} // namespace Platform::OwnFiles

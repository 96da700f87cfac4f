#include "platform/data/own_files.h"

#include <QRegularExpression>

#include <limits>

namespace Platform::OwnFiles {
namespace {

constexpr auto UnfinishedEnding = ".part";

/// The captures of a share count up from 1 beside the logo itself.
bool IsSharedPicture(const QString& name)
{
    static const QRegularExpression Form(QString(R"(^(%1|%2)([1-9][0-9]*)?\.png$)").arg(GameLogo, StoryLogo));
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
    // FILE.PID.SERIAL.part, as ReplaceFile names it.
    static const QRegularExpression Form(R"(^(.+)\.[1-9][0-9]*\.[1-9][0-9]*\.part$)");
    const QRegularExpressionMatch match = Form.match(name);
    return match.hasMatch() && isOwn(match.captured(1));
}

QString LongestName()
{
    // Linux gives no process an id above 2^22.
    constexpr qint64 WidestProcess = 1 << 22;
    QString longest;
    for (const QString& name : Names()) {
        const QString written =
            IsReplacedByName(name) ? UnfinishedWrite(name, WidestProcess, std::numeric_limits<int>::max()) : name;
        if (written.size() > longest.size())
            longest = written;
    }
    return longest;
}

} // namespace Platform::OwnFiles

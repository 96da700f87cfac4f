/*
 * Rates a version string against the app's own in two separate ways, and reads the version text
 * kept as a resource. CompareVersion compares the strings as written, by length, letters and runs
 * of digits, while IsNeedUpdated compares the numbers between the points. Both answer with a
 * VersionType, but from opposite sides: Old speaks of the given version in the first and of the
 * app in the second.
 */
#include "core/utility/versions.h"

#include "core/utility/text_tools.h"
#include "platform/data/resources.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/log.h"

#include <QRegularExpression>

namespace Game::Utility {
namespace {

using Numbers = std::vector<qint64>;

bool HasPoint(const QString& version)
{
    return version.contains(u'.');
}

// The app's own version is read as every other is, so one without a point is refused with the settings.
const bool isVersionChecked =
    Platform::Settings::Restrict("Version", HasPoint, R"(a version with a point, such as "1.0")");

QString NameOf(VersionType type)
{
    // In the order of the enumerators, whose values serve as indexes. An enumerator without a name
    // here would make at() throw.
    constexpr std::array Names{"Old", "Updated", "Unknown"};
    return Names.at(static_cast<size_t>(type));
}

QString Letters(const QString& version)
{
    static const QRegularExpression Others("[^a-z]+");
    return version.toLower().remove(Others);
}

Numbers DigitRuns(const QString& version)
{
    static const QRegularExpression Digits(R"(\d+)");
    Numbers runs;
    for (const QRegularExpressionMatch& run : Digits.globalMatch(version))
        runs.push_back(run.captured().toLongLong());
    return runs;
}

/// The numbers between the points, without trailing zeros: 1.2 and 1.2.0 are one version.
Numbers Components(const QString& version)
{
    if (!HasPoint(version))
        throw std::invalid_argument("A version needs a point");
    Numbers numbers;
    for (const QString& part : version.split(u'.'))
        numbers.push_back(GetNumbers(part).toLongLong());
    // 0.0 ends as an empty list, which equals 0.0.0 and sorts below 0.1.
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

VersionType Compare(const QString& version, const QString& app)
{
    if (version.size() != app.size() || Letters(version) != Letters(app))
        return VersionType::Unknown;
    const Numbers given = DigitRuns(version);
    const Numbers own = DigitRuns(app);
    const auto [givenRun, ownRun] = std::ranges::mismatch(given, own);
    if (givenRun == given.end() || ownRun == own.end())
        return VersionType::Updated;
    return *givenRun < *ownRun ? VersionType::Old : VersionType::Unknown;
}

} // namespace

VersionType CompareVersion(const QString& version)
{
    const VersionType result = Compare(version, Platform::Device().AppVersion);
    Platform::Log::Info("<color=green>Compare Version is " + NameOf(result) + "</color>");
    return result;
}

VersionType IsNeedUpdated(const QString& version)
{
    // The lists compare number by number, not as text, so 1.10 comes after 1.9. With the app at
    // 1.9, a given 1.10 yields Old.
    const auto order = Components(version) <=> Components(Platform::Device().AppVersion);
    const VersionType result = order == 0  ? VersionType::Updated
                               : order > 0 ? VersionType::Old
                                           : VersionType::Unknown;
    Platform::Log::Info("Need Update: " + NameOf(result));
    return result;
}

std::optional<QString> GetVersionResources(bool isPersian)
{
    const auto text = Platform::Resources::Text("GameVersion");
    // Only the ends of the whole text are trimmed; blanks beside the comma stay in the parts.
    const QStringList parts = text ? text->trimmed().split(u',') : QStringList();
    const int index = isPersian ? 0 : 1;
    if (index < parts.size())
        return parts[index];
    Platform::Log::Error("The resource GameVersion is missing or incomplete");
    return std::nullopt;
}

} // namespace Game::Utility

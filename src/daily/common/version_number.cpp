/*
 * Reads a dotted version into a list of numbers that the defaulted comparison can order.
 */
#include "daily/common/version_number.h"

#include <QStringList>

namespace NewGame::DailyGame {

std::optional<VersionNumber> VersionNumber::Parse(const QString& text)
{
    VersionNumber version;
    for (const QString& part : text.split(u'.')) {
        bool isNumber = false;
        version.numbers_.push_back(part.toUInt(&isNumber));
        if (!isNumber)
            return std::nullopt;
    }
    // Without this, 1.2.0 would rank above 1.2, as the longer list is the greater.
    while (!version.numbers_.empty() && version.numbers_.back() == 0)
        version.numbers_.pop_back();
    return version;
}

} // namespace NewGame::DailyGame

#pragma once

#include "core/utility/device_info.h"
#include "platform/time/task.h"

/// The client of the gift-code service, which alone knows the codes and who has used them. It grants nothing.
namespace Game::Payment::Gift::GiftCode {

struct GiftData {
    QString Version;
    QString Code;
    Utility::DeviceInfoSmall Info;
    QString Error;

    JSON_RECORD(GiftData, Version, Code, Info, Error)
};

struct Outcome {
    bool Success = false;
    QString Code; ///< As it was sent: without blanks.
    Json Rewards = Json::object();
    QString Log{}; ///< The service's own words for a refusal.
};

/// A text that cannot be a code is refused within the call, and nothing is sent.
Task<Outcome> InsertAsync(QString code);
GiftData GetData(const QString& code);

/// A reward's value as text; empty when there is none.
QString GetValue(const Json& rewards, const char* key);
// 0 for a value that is not a whole number.
int GetInt(const Json& rewards, const char* key);
qint64 GetLong(const Json& rewards, const char* key);

} // namespace Game::Payment::Gift::GiftCode

#include "server/router.h"

#include "server/endpoints/endpoints.h"

#include <QRegularExpression>

#include <openssl/crypto.h>

namespace Server {
namespace {

using Endpoint = Reply (*)(Backend&, const Request&);

struct Page {
    QRegularExpression Path;
    Endpoint Answer;
};

/// A form carries, in `SecretField`, the value of the setting `Secret`.
struct Form {
    std::string_view Path;
    const char* SecretField;
    const char* Secret;
    Endpoint Answer;
};

constexpr Form Forms[]{
    {"/gamedata/email/sendmail.php", "Secret", "ServerSecret", Endpoints::SendMail},
    {"/gamedata/email/checkcode.php", "Secret", "ServerSecret", Endpoints::CheckCode},
    {"/gamedata/velmorinta/profiledata.php", "Secret", "ServerSecret", Endpoints::Profile},
    {"/gamedata/velmorinta/gifts.php", "Secret", "ServerSecret", Endpoints::Gift},
    {"/invitation/velmorinta/invitedata.php", "Secret", "ServerSecret", Endpoints::Invitation},
    {"/velmorinta/playfriends/playgame.php", "Secret", "FriendsSecret", Endpoints::Challenges},
    {"/payments/velmorinta/purchase_new.php", "Hash", "PaymentHash", Endpoints::PurchaseReport},
    {"/payment/database.php", "secret", "ServerSecret", Endpoints::Receipt},
    {"/payments/v2/server/database.php", "secret", "ServerSecret", Endpoints::Receipt},
};

Reply Get(Backend& backend, const Request& request)
{
    static const QString Day = R"(/calendar/(\d{4})/\1(\d\d)/\1\2\d\d\.json\z)";
    static const Page Pages[]{
        {QRegularExpression(R"(^/server/severtime\.php\z)"), Endpoints::Time},
        {QRegularExpression("^/server/velmorinta/dailypassword" + Day), Endpoints::DailyWord},
        {QRegularExpression("^/server/velmorinta/dailygame" + Day), Endpoints::DailyCrossword},
        {QRegularExpression(R"(^/server/velmorinta/offer/offers\.json\z)"), Endpoints::Offers},
        {QRegularExpression(R"(^/trackers\z)"), Endpoints::Tracker},
    };
    for (const Page& page : Pages)
        if (page.Path.match(QString::fromStdString(request.Path)).hasMatch())
            return page.Answer(backend, request);
    return Endpoints::StaticFile(backend, request);
}

bool Matches(const std::string& given, const std::string& secret)
{
    return !secret.empty() && given.size() == secret.size() &&
           CRYPTO_memcmp(given.data(), secret.data(), secret.size()) == 0;
}

Reply Post(Backend& backend, const Request& request)
{
    for (const Form& form : Forms) {
        if (form.Path != request.Path)
            continue;
        const bool allowed =
            request.Secure && Matches(request.Field(form.SecretField), TextAt(backend.Settings(), form.Secret));
        return allowed ? form.Answer(backend, request) : Reply::Empty(403);
    }
    return Reply::Empty(404);
}

} // namespace

Reply Route(Backend& backend, const Request& request)
try {
    return request.Method == "POST" ? Post(backend, request) : Get(backend, request);
} catch (const Json::exception&) {
    return Reply::Empty(400);
} catch (const std::exception& error) {
    qWarning("%s", error.what());
    return Reply::Empty(500);
}

} // namespace Server

#include "server/endpoints/endpoints.h"

#include <algorithm>
#include <regex>

// An account is {Code, Attempts} while a mailed code is open, {Clients} once devices have proved that they read
// its mail, and {Uploader, Data} once one of them has saved.
namespace Server::Endpoints {
namespace {

constexpr const char* Accounts = "accounts";
constexpr int AttemptsPerCode = 5;
constexpr int NotLinkedError = -40;

bool IsAddress(const std::string& text)
{
    static const std::regex Address(R"([^\s@[:cntrl:]]+@[^\s@[:cntrl:]]+)");
    return text.size() <= 254 && std::regex_match(text, Address);
}

bool IsLinked(const Json& account, const std::string& client)
{
    const Json clients = account.value("Clients", Json::array());
    return std::find(clients.begin(), clients.end(), client) != clients.end();
}

Json Schedule()
{
    return {{"Request", 20}, {"RequestTime", 600}, {"Sessions", 4}, {"Scene", Json::array()}, {"NoUpdate", false}};
}

} // namespace

Reply SendMail(Backend& backend, const Request& request)
{
    const std::string address = TextAt(request.JsonField("EmailData"), "Email");
    if (!IsAddress(address))
        return Reply::Text("InvalidAddress");

    const std::string code = std::to_string(backend.Random().bounded(100'000, 1'000'000));
    Json accounts = backend.Load(Accounts);
    accounts[address].update({{"Code", code}, {"Attempts", AttemptsPerCode}});
    backend.Save(Accounts, accounts);
    backend.Mail(address, code);
    return Reply::Text("MailSent To " + address);
}

Reply CheckCode(Backend& backend, const Request& request)
{
    const Json data = request.JsonField("CodeData");
    const std::string client = TextAt(data, "ClientId");
    Json accounts = backend.Load(Accounts);
    const auto account = accounts.find(TextAt(data, "Email"));
    if (client.empty() || account == accounts.end() || account->value("Attempts", 0) <= 0)
        return Reply::Text("CodeRefused");

    const bool right = TextAt(data, "Code") == TextAt(*account, "Code");
    (*account)["Attempts"] = right ? 0 : account->value("Attempts", 0) - 1;
    if (right && !IsLinked(*account, client))
        (*account)["Clients"].push_back(client);
    backend.Save(Accounts, accounts);
    return Reply::Text(right ? "CodeAccepted" : "CodeRefused");
}

Reply Profile(Backend& backend, const Request& request)
{
    const Json data = request.JsonField("GameData");
    const std::string address = TextAt(data, "Email");
    const std::string client = TextAt(data, "ClientId");
    Json accounts = backend.Load(Accounts);
    const auto account = accounts.find(address);
    if (account == accounts.end() || !IsLinked(*account, client))
        return Reply::Document({{"Error", NotLinkedError}, {"Message", "Not Linked"}});

    const bool restore = TextAt(data, "RequestType") == "AutoRead" && account->contains("Data");
    if (const std::string upload = TextAt(data, "Data"); !restore && !upload.empty()) {
        account->update({{"Uploader", client}, {"Data", upload}});
        backend.Save(Accounts, accounts);
    }
    return Reply::Document({
        {"Email", address},
        {"Version", TextAt(data, "Version")},
        {"ServerId", TextAt(*account, "Uploader")},
        {"ClientId", client},
        {"DeviceId", TextAt(data.value("Device", Json()), "DeviceId")},
        {"Restory", restore},
        {"Data", restore ? TextAt(*account, "Data") : ""},
        {"ServerUpdate", Schedule()},
        {"Error", 0},
        {"Message", ""},
    });
}

} // namespace Server::Endpoints

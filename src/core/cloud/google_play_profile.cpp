/*
 * Mirrors chosen preferences in an in-memory list and hands the whole list to the attached save
 * component, which keeps it as one snapshot. Begin loads the last snapshot, waits for the
 * connection to settle and lets Init fill the list when it is empty. Content delivered through
 * ReadDataAsk takes the opposite way: ReadData copies its entries into the preferences, records
 * the connection and reloads the active scene. A persisted flag that equals 1 makes OnStart run
 * Begin.
 */
#include "core/cloud/google_play_profile.h"

#include "platform/scene/scenes.h"

using namespace Platform;

namespace Game::Cloud {
namespace {

constexpr auto ConnectedKey = "SuccessfullyConnection";
constexpr auto FirstConnectionKey = "SuccessfullyConnectionFirst";

bool IsBlank(const Prefs::Value& value)
{
    // Compares the held type with its own default, so 0, 0.0 and an empty string all count as
    // blank, and Init leaves them out.
    return std::visit([]<typename T>(const T& held) { return held == T(); }, value);
}

} // namespace

void GooglePlayProfile::OnCreated()
{
    Core = this;
}

void GooglePlayProfile::OnStart()
{
    if (SuccessfullyConnection())
        Begin();
}

bool GooglePlayProfile::SuccessfullyConnection()
{
    return Prefs::GetInt(ConnectedKey) == 1;
}

bool GooglePlayProfile::SuccessfullyConnectionFirst()
{
    return Prefs::GetInt(FirstConnectionKey) == 1;
}

void GooglePlayProfile::ConnectionSuccess()
{
    Prefs::Set(ConnectedKey, 1);
}

void GooglePlayProfile::ConnectionSuccessFirst()
{
    Prefs::Set(FirstConnectionKey, 1);
}

void GooglePlayProfile::WriteValue(const QString& key, const Prefs::Value& value)
{
    // Checked before the list changes, so a value that arrives while disconnected is not kept in
    // memory either.
    if (!Cloud()->IsConnected())
        return;
    if (const int index = FindId(key); index >= 0)
        list_.Variables[index].value = ToTypedText(value);
    else
        list_.Variables.push_back({key, ToTypedText(value)});
    Cloud()->Write(list_);
}

void GooglePlayProfile::Delete(const QString& key)
{
    if (const int index = FindId(key); index >= 0) {
        list_.Variables.erase(list_.Variables.begin() + index);
        Cloud()->Write(list_);
    }
}

std::optional<StoreList> GooglePlayProfile::FindKey(const QString& key) const
{
    const int index = FindId(key);
    return index < 0 ? std::nullopt : std::optional(list_.Variables[index]);
}

Task<> GooglePlayProfile::Begin()
{
    if (!SuccessfullyConnection())
        IsLoad(true);
    list_ = GooglePlaySave::GetLastStore();
    // Ends on any state other than Connecting, an error included, which is why the connection is
    // tested again before Init.
    co_await WaitUntil([this] { return Cloud()->Connection != ConnectionType::Connecting; });
    IsLoad(false);
    if (list_.Variables.empty() && Cloud()->IsConnected())
        Init();
}

void GooglePlayProfile::Init()
{
    for (const QString& profile : ProfileName()) {
        for (const QString& variable : Variables()) {
            // The preference named by the profile holds the prefix: if it holds "A_" and the
            // variable is "Coins", the key is "A_Coins".
            const QString key = Prefs::GetString(profile) + variable;
            // The lookup keeps a key from entering twice when two profiles hold the same prefix.
            if (const auto value = Prefs::Get(key); value && !IsBlank(*value) && FindId(key) < 0)
                list_.Variables.push_back({key, ToTypedText(*value)});
        }
    }
    Cloud()->FastWrite(list_);
}

Task<bool> GooglePlayProfile::LoginAsk()
{
    IsLoad(false);
    co_await NextFrame();
    co_return true;
}

Task<> GooglePlayProfile::ReadDataAsk(QString content)
{
    IsLoad(false);
    co_await Delay(10ms);
    // Delivered content replaces the list rather than merging with it; content that does not parse
    // leaves the list as it was.
    if (const auto delivered = FromJson<GameStoreList>(content)) {
        list_ = *delivered;
        IsLoad(true);
        co_await ReadData();
    }
}

Task<> GooglePlayProfile::ReadData()
{
    // Has to come before the loop, or a later duplicate would overwrite the first entry's value in
    // the preferences.
    list_.RemoveDuplicates();
    for (const StoreList& entry : list_.Variables) {
        // An entry that does not read is skipped, and the preference under its key keeps its
        // present value.
        if (const auto value = FromTypedText(entry.value))
            Prefs::Set(entry.key, *value);
    }
    co_await Delay(100ms);
    ConnectionSuccess();
    Cloud()->Connection = ConnectionType::NormalConnected;

    co_await Delay(500ms);
    IsLoad(false);
    co_await Delay(50ms);
    if (Scenes::Core && Scenes::Core->ActiveIndex() >= 0)
        Scenes::Core->Load(Scenes::Core->ActiveIndex());
}

void GooglePlayProfile::ConnectDialog()
{
    IsLoad(false);
    ConnectionSuccess();
    ConnectionSuccessFirst();
}

Task<> GooglePlayProfile::FailedAuthenticate()
{
    co_await Delay(200ms);
    IsLoad(false);
}

void GooglePlayProfile::IsLoad(bool isEnabled) const
{
    if (WaitCallback)
        WaitCallback(isEnabled);
}

} // namespace Game::Cloud

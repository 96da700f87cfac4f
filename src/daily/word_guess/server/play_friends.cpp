#include "daily/word_guess/server/play_friends.h"

#include "core/serialization/network_serialization.h"
#include "core/time/game_time.h"
#include "core/url/game_url.h"
#include "core/utility/device_info.h"
#include "core/utility/text_tools.h"
#include "daily/word_guess/friends/challenge_rules.h"
#include "platform/data/prefs.h"
#include "platform/data/settings.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "play/content/answers.h"

#include <QRegularExpression>

namespace Game::Friends::PlayFriends {
namespace {

namespace Serialization = Network::Socket::NetworkSerialization;
using namespace Platform;

constexpr int TimeoutSeconds = 30;
constexpr int ShortestCode = 5;
/// Every code that the server gives has six capitals and digits, its seeded ones too ("START" and a digit). A
/// longer one would be kept as the slot's key and outgrow the list's card; one of three letters or fewer would take
/// a slot that the list never shows and so can never free.
constexpr int CodeLength = 6;

const QRegularExpression& Foreign()
{
    static const QRegularExpression foreign("[^A-Z0-9]");
    return foreign;
}

QString NameOf(InviteType type)
{
    constexpr std::array Names{"Register", "User", "UserRandom", "UserReport"};
    return Names[static_cast<int>(type)];
}

bool MaySend(InviteType type, const QString& code)
{
    if (type == InviteType::Register)
        return true;
    return !code.contains(Foreign()) && (type != InviteType::User || code.size() >= ShortestCode);
}

bool Answers(InviteType type, const GameData& reply)
{
    using namespace NewGame::DailyGame::Password;

    // An answer longer than the builder takes would run its rows off the board, and one with a letter that has no
    // key could never be typed.
    const bool isFetch = type == InviteType::User || type == InviteType::UserRandom;
    const bool isCode = reply.Code.size() == CodeLength && !reply.Code.contains(Foreign());
    return isCode && (!isFetch || (IsPlayable({.Question = {{.Reply = reply.Reply}}}) &&
                                   reply.Reply.size() <= ChallengeDraft::LongestAnswer &&
                                   IsTypable(reply.Reply, ChallengeKeys())));
}

/// No more of another player's text than the builder lets one type, with no character split in half.
QString CutTo(QString text, qsizetype length)
{
    if (text.size() > length) {
        text.truncate(length);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text;
}

void DescribeSender(GameData& request)
{
    const DeviceIds ids = GetId();
    request.Version = Device().AppVersion;
    request.System = GetSystemInfo();
    request.DeviceId = ids.Short;
    request.DeviceIdFull = ids.Full;
}

} // namespace

Task<std::optional<GameData>> Send(InviteType type, GameData request)
{
    request.Code = request.Code.toUpper();
    if (!MaySend(type, request.Code))
        co_return std::nullopt;
    DescribeSender(request);

    URL::GameURL post(TimeoutSeconds);
    post.AddForm("Secret", Settings::Text("FriendsSecret"));
    post.AddForm("Type", NameOf(type));
    post.AddForm("Data", Serialization::ToJson(request, Serialization::Formatting::Indented));
    const QString body = co_await post.POST(Settings::HttpsUrl("Friends", "/velmorinta/playfriends/playgame.php"));

    std::optional reply = Serialization::ToObjectNormal<GameData>(body);
    if (!reply)
        co_return std::nullopt;
    for (QString* text : {&reply->Code, &reply->Name, &reply->Question, &reply->Reply})
        *text = Utility::WithoutDirectionControls(*text);
    // An answer past its own limit is refused below, never cut into another word.
    using NewGame::DailyGame::Password::ChallengeDraft;
    reply->Name = CutTo(reply->Name, ChallengeDraft::LongestName);
    reply->Question = CutTo(reply->Question, ChallengeDraft::LongestClue);
    reply->Reply.remove(u' ');
    reply->Date = Utility::TimeNow();
    co_return Answers(type, *reply) ? reply : std::nullopt;
}

DeviceIds GetId()
{
    constexpr auto FallbackKey = "EM_GID";

    if (const QString id = Utility::GetDeviceUniqueIdentifier(); !id.isEmpty())
        return {id, QString::asprintf("%08X", static_cast<uint>(Utility::GetDeviceUniqueIdHash()))};

    if (!Prefs::HasKey(FallbackKey))
        Prefs::Set(FallbackKey, QString("EM%1").arg(Random::Below(1'000'000, 99'999'999)));
    const QString fallback = Prefs::GetString(FallbackKey);
    return {fallback, fallback};
}

SystemData GetSystemInfo()
{
    const Utility::DeviceInfo device = Utility::GetDeviceInfo();
    return {.ScreenResolution = device.ScreenResolution,
            .ViewportSize = device.ViewportSize,
            .ScreenDPI = device.ScreenDPI,
            .OperatingSystem = device.OperatingSystem,
            .DeviceName = device.DeviceName,
            .DeviceType = device.DeviceType,
            .DeviceModel = device.DeviceModel,
            .ProcessorType = device.ProcessorType,
            .ProcessorCount = device.ProcessorCount,
            .GraphicsDeviceName = device.GraphicsDeviceName,
            .GraphicsMultiThreaded = device.GraphicsMultiThreaded ? "Yes" : "No"};
}

} // namespace Game::Friends::PlayFriends

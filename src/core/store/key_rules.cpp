#include "core/store/key_rules.h"

#include "core/time/date_time.h"
#include "platform/data/json.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <vector>

namespace Game::Store::KeyRules {
namespace {

namespace Prefs = Platform::Prefs;

/// What the game writes under a key.
enum class Kind {
    Count, ///< A whole number from 0.
    Flag,  ///< 0 or 1.
    Int,
    Text,
    Date, ///< A moment or a day, as `DateTime` writes it.
    Json, ///< A record or a list.
};

struct Entry {
    /// The key, or a family of keys.
    const char* Pattern;
    Kind Kind;
    bool IsDeletable = false;
};

/// Every key that the game mirrors into the profile, by its writers. A key is deletable where something of the game
/// deletes it: a finished level's board, a spent offer, the once-per-installation wipe of an old version's keys.
const Entry Table[]{
    // Balances and counts.
    {"Coins", Kind::Count},
    {"Rings", Kind::Count},
    {"KeyBar", Kind::Count},
    // Golden spins paid for and not yet made.
    {"GoldSpinsOwed", Kind::Count},

    {R"(H_\w+)", Kind::Count},
    {R"(\w+_Count)", Kind::Count},
    {"DailyBonusCounter", Kind::Int},
    {"VideoAds", Kind::Int},
    // A copy of "VideoAds", taken as it is.
    {"VideoAdsCounterNew", Kind::Int},
    {"VideoAdsDaily", Kind::Int},
    {"VideoAdsHintDaily", Kind::Int},
    {"VideoAdsPopupDaily", Kind::Int},
    {"VideoAdsCoinsDaily", Kind::Int},
    {"VideoAdsCoinsDailyGame", Kind::Int},
    {"ShareFriends", Kind::Int},
    {"PictureChests", Kind::Int},
    {"DailyBuildPlayFriends", Kind::Int},
    {"ServerDialogReplay", Kind::Int},
    {"Rating", Kind::Int},
    {"DoubleCoinsMenu", Kind::Int},
    {"InstagramCoins", Kind::Int},
    {R"(AntiqueStore_\d+)", Kind::Int},
    {R"(story_\w+)", Kind::Int},
    {R"(GAME_OFFER_PAYS_\w+)", Kind::Count, true},
    {R"(GAME_OFFER_\w+_RE)", Kind::Int, true},
    {R"(DateOffer_\w+)", Kind::Int},

    // What has been shown or chosen once.
    {"Turorial", Kind::Int},
    {"MenuTurorial", Kind::Int},
    {"PasswordTutorial", Kind::Int},
    {"DailyPasswordTips", Kind::Int},
    {"DailyGameTips", Kind::Int},
    {"InviteFriends", Kind::Int},
    {"VideoTurorial", Kind::Flag},
    {"AskFriendsTurorial", Kind::Flag},
    {"RestartLevelTurorial", Kind::Flag},
    {"DailyGameMenu", Kind::Flag},
    {"DailyPasswordMenu", Kind::Flag},
    {"DailyGameBegin", Kind::Flag},
    {"PiggyBankMenuRun", Kind::Flag},
    {"GAME_VIBRATE", Kind::Flag},
    {"Music2", Kind::Flag},
    {"Sound2", Kind::Flag},
    {R"(LimitPackage_\w+)", Kind::Flag},
    {"ResetLevel", Kind::Flag, true},
    {"CompletedVoice", Kind::Flag, true},

    // Moments and days.
    {"VideoFreeHintLevel", Kind::Date},
    {"GameVideoAdsLimit", Kind::Date},
    {"UnlockPuzzleVideo", Kind::Date},
    {"RandomUserTime", Kind::Date},
    {"DailyBuildPlayFriendsDay", Kind::Date},
    {"NewVideoDays", Kind::Date},
    {"VideoAdsNewDays", Kind::Date},
    {"WeeklyChallenge", Kind::Date},
    {"RegisterDate", Kind::Date, true},
    {"VisitTime", Kind::Date, true},
    {"GameVisitTime", Kind::Date, true},
    {"VideoCoinsFree", Kind::Date, true},

    // Records.
    {"GameWinner", Kind::Json},
    {"GameDailyBouns", Kind::Json},
    {"PiggyBank", Kind::Json},
    {"VerifyProducts", Kind::Json},
    {"DailyPasswordFriends", Kind::Json},
    // What a gift code gave beside its currencies, until it has been given.
    {"GiftExtrasOwed", Kind::Json, true},
    {"Spinner", Kind::Json, true},
    {"GameLevel", Kind::Json, true},
    {"DailyGameLevel", Kind::Json, true},
    {R"(DailyPassword\d*)", Kind::Json, true},
    {R"(DailyPasswordLevel\d*)", Kind::Json, true},

    // Texts; the owners of the first two check their form.
    {"LevelData", Kind::Text},
    {"GrantedPurchases", Kind::Text},
    {"GameRegister", Kind::Text},
    {"GameNewVersion", Kind::Text},
    {"UpdateBonus", Kind::Text},
    {"GameInviteCode", Kind::Text},
    {"DailyGame", Kind::Text},
    {"DailyGameCurrentParse", Kind::Text},
    {R"(DailyStars_\d+)", Kind::Text},
    {"DialogServer", Kind::Text, true},
};

bool IsOfKind(Kind kind, const Prefs::Value& value)
{
    const auto* number = std::get_if<int>(&value);
    const auto* text = std::get_if<QString>(&value);
    switch (kind) {
    case Kind::Count: return number && *number >= 0;
    case Kind::Flag: return number && (*number == 0 || *number == 1);
    case Kind::Int: return number;
    case Kind::Text: return text;
    case Kind::Date: return text && DateTime::TryParse(*text);
    case Kind::Json: {
        const auto json = text ? ParseJson(*text) : std::nullopt;
        return json && (json->is_object() || json->is_array());
    }
    }
    return false;
}

const Entry* Find(const QString& key)
{
    static const auto patterns = [] {
        std::vector<QRegularExpression> compiled;
        for (const Entry& entry : Table)
            compiled.emplace_back(QRegularExpression::anchoredPattern(entry.Pattern));
        return compiled;
    }();
    for (std::size_t index = 0; index < patterns.size(); ++index) {
        if (patterns[index].match(key).hasMatch())
            return &Table[index];
    }
    return nullptr;
}

struct Refinement {
    QRegularExpression Pattern;
    std::function<bool(const Prefs::Value&)> IsSound;
};

/// By pattern, as the table's families are.
std::map<QString, Refinement>& Refinements()
{
    static std::map<QString, Refinement> refinements;
    return refinements;
}

} // namespace

Rule Of(const QString& key)
{
    const Entry* entry = Find(key);
    std::vector<std::function<bool(const Prefs::Value&)>> ownChecks;
    for (const auto& [pattern, refinement] : Refinements()) {
        if (refinement.Pattern.match(key).hasMatch())
            ownChecks.push_back(refinement.IsSound);
    }
    if (!entry && ownChecks.empty())
        return {[](const Prefs::Value&) { return true; }};
    return {[kind = entry ? std::optional(entry->Kind) : std::nullopt,
             ownChecks = std::move(ownChecks)](const Prefs::Value& value) {
                return (!kind || IsOfKind(*kind, value)) &&
                       std::ranges::all_of(ownChecks, [&value](const auto& isSound) { return isSound(value); });
            },
            entry && entry->IsDeletable};
}

bool IsListed(const QString& key)
{
    return Find(key);
}

std::set<QString> Named()
{
    static const QRegularExpression Word(R"(^\w+$)");
    std::set<QString> keys;
    for (const Entry& entry : Table) {
        if (Word.match(entry.Pattern).hasMatch())
            keys.insert(entry.Pattern);
    }
    for (const auto& [pattern, refinement] : Refinements()) {
        if (Word.match(pattern).hasMatch())
            keys.insert(pattern);
    }
    return keys;
}

void Refine(const QString& pattern, std::function<bool(const Prefs::Value&)> isSound)
{
    Refinements()[pattern] = {QRegularExpression(QRegularExpression::anchoredPattern(pattern)), std::move(isSound)};
}

} // namespace Game::Store::KeyRules

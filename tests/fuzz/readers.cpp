/*
 * Turns one outside text into whatever a reader expects and runs the game's rules on the result.
 * Text that does not parse ends a reader early and is no failure; a crash or a broken Require is.
 * Many results are dropped on purpose, since the calls are made to see that they survive odd
 * values. Shared helpers such as CountDownTo, Schedule, OpenMode and Play carry values from
 * several readers through the same rules. Times are measured from the fixed Now, so an input
 * behaves the same on any day.
 */
#include "fuzz/readers.h"

#include "core/calendar/build_days.h"
#include "core/security/security.h"
#include "core/serialization/network_serialization.h"
#include "core/server/configuration_loader.h"
#include "core/store/profile_map.h"
#include "core/timers/countdown_text.h"
#include "core/utility/text_tools.h"
#include "core/utility/versions.h"
#include "daily/calendar/daily_game_server.h"
#include "daily/common/version_number.h"
#include "daily/word_guess/friends/challenge_rules.h"
#include "daily/word_guess/records/series_rules.h"
#include "daily/word_guess/round/guess_rules.h"
#include "daily/word_guess/server/daily_password_server.h"
#include "daily/word_guess/server/game_data.h"
#include "platform/widgets/text_block.h"
#include "play/campaign/level_store.h"
#include "shop/gift_code/gift_code.h"
#include "shop/market/store_prices.h"
#include "shop/offers/offer_products.h"
#include "shop/offers/offer_schedule.h"

namespace Fuzz {
namespace {

namespace Calendar = NewGame::DailyGame::DailyGame;
namespace Guess = NewGame::DailyGame::Password;
namespace Markup = Platform::Markup;
namespace Payment = Game::Payment;
namespace Serialization = Game::Network::Socket::NetworkSerialization;
namespace Utility = Game::Utility;

/// Two days after the 28th of a Persian month, which the schedules treat apart.
const DateTime Now(2025, 5, 20, 12, 30);

// Throws instead of asserting, so it also works with NDEBUG. In the fuzzer the exception goes
// uncaught and ends the run; the corpus test reports it for the file at hand.
void Require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

// The end may lie before Now, so the countdown has to cope with negative spans too.
void CountDownTo(DateTime end)
{
    Game::Events::CountdownText(end - Now, {.Persian = true});
    Game::Events::CountdownText(end - Now, {});
    PersianDate(end).ToLongString();
}

void ReadDate(const QString& text)
{
    // The two formats are tried independently, so a text that both accept is counted down twice.
    if (const auto date = DateTime::TryParse(text))
        CountDownTo(*date);
    if (const auto date = PersianDate::TryParse(text))
        CountDownTo(date->ToDateTime());
}

/// The text is also tried as what the blob decrypts to, since no mutation finds its way through the cipher.
void ReadProfile(const QString& text)
{
    using Game::Store::ProfileMap;
    // Fixed, because the id is the key: an input has to decrypt alike on each run.
    const QString clientId(32, u'7');

    // Here the text is the blob itself, and surviving it is enough.
    ProfileMap::Decrypt(clientId, text);
    const auto profile = ProfileMap::Decrypt(clientId, Utility::Security::EncryptData(clientId, text).value());
    if (!profile)
        return;

    ProfileMap saved;
    for (const auto& [key, value] : profile->Entries())
        saved.Put(key, value);
    // Compared with saved and not with the profile first read, so whatever Put makes of an entry
    // is no failure. What must hold is that saving and loading lose nothing.
    const auto loaded = ProfileMap::Decrypt(clientId, saved.Encrypt(clientId).value());
    Require(loaded && loaded->Entries() == saved.Entries(), "A restored profile survives its next save");
}

void Schedule(const Payment::OfferPack& offer)
{
    const auto window = Payment::OfferSchedule::WindowOf(offer, Now);
    Payment::OfferSchedule::BeLoaded(offer, Now);
    Utility::CompareVersion(offer.Version);
    if (!window)
        return;
    // The length comes from Duration for an offline offer and from FinishHours otherwise. A
    // negative one may well put Finish before Begin, so the promise is asked only for lengths from
    // 0 up.
    const bool hasLength = offer.IsOffline ? offer.Event.Duration >= 0 : offer.FinishHours >= 0;
    Require(!hasLength || window->Begin <= window->Finish, "An offer does not end before it begins");
    CountDownTo(window->Finish);
}

void ReadOffers(const QString& text)
{
    if (const auto file = Serialization::ToObject<Payment::GameOfferPack>(text))
        std::ranges::for_each(file->Pack, Schedule);
}

void ReadConfiguration(const QString& text)
{
    // The same text goes through both loaders, and each may refuse it without the other being
    // skipped.
    for (const auto& document : {Game::Server::ReadOnlineDocument(text), Game::Server::ReadOfflineDocument(text)}) {
        if (!document)
            continue;
        const ServerEventBox& box = document->Active();
        Utility::IsNeedUpdated(document->New.Version);
        ReadDate(box.Dialog.DateEnded);
        // The minutes come straight from the document and may be negative or huge, which tries the
        // date arithmetic as well as the countdown.
        CountDownTo(Now.AddMinutes(box.Ads.VideoLimitFreeTimer));
        if (const auto end = PersianDate::FromNumber(box.Shop.DiscountParse))
            CountDownTo(end->ToDateTime());
        Schedule(box.Shop.Offers);
    }
}

void OpenMode(const NewGame::DailyGame::ModeConfiguration& mode)
{
    NewGame::DailyGame::VersionNumber::Parse(mode.ActiveVersion);

    Calendar::BuildDays days;
    // Init has to come first, as the other calls move on from the month it sets. The check follows
    // a step back and a jump to StartParse, so it covers the month reached from any number; 29
    // days is the shortest a Persian month can be.
    days.Init(mode.StartParse, Now);
    days.Previous();
    days.GetTotalDays(mode.StartParse);
    days.CustomDate(mode.StartParse);
    Require(days.GetWeekNumber() >= 0 && days.GetDays() >= 29, "The month can be drawn");
    days.Next();
}

void ReadCalendarConfiguration(const QString& text)
{
    const auto server = FromJson<Calendar::DailyServer>(text);
    if (!server)
        return;
    OpenMode(*server);
    for (const int pause : server->VideoAdLimit)
        CountDownTo(Now + std::chrono::minutes(pause));
}

void ReadGuessConfiguration(const QString& text)
{
    const auto server = FromJson<Guess::GameServer>(text);
    if (!server)
        return;
    OpenMode(*server);
    // RewardDay is outside data and may be zero or negative, so these few days meet periods that
    // cannot simply be divided by.
    for (const int day : {0, 1, 2, 1000}) {
        Guess::SeriesRules::IsGiftDay(day, server->RewardDay);
        Guess::SeriesRules::GetLevelGift(day, server->RewardDay);
    }
    // Begun the day before Now, so that NextDay has a change of day to handle, with a last win and
    // a restart limit taken from the configuration.
    Guess::PasswordStore series{.WinUpdate = server->StartParse, .BeginGame = Now.AddDays(-1).ToString()};
    Guess::SeriesRules::NextDay(series, Now, server->RestartDays);
}

// IsPlayable is the gate: a level it lets through must keep the promises below, so loosening it
// shows up here.
void Play(const CrossLevel& level)
{
    constexpr int MostCells = 2000;

    if (!IsPlayable(level))
        return;
    // Width times rows, so 20 questions of width 100 are just within the limit.
    Require(RowWidth(level) * std::ssize(level.Question) <= MostCells, "The board can be built without a stall");
    for (const Questions& question : level.Question) {
        const QString answer = NormaliseReply(question.Reply);
        AssetTypeOf(question.Asset);
        Require(Judge(answer, answer) == Verdict::Right, "The answer is right");
        // No result is required, since a palindrome reversed is still right.
        Judge(Utility::ReverseString(answer), answer);
        // The guess here is the question's text, whose length need not match the answer's.
        Guess::PasswordCheck(answer, question.Text);
    }
}

// Builds a board with the same question in all its rows, so a single word passes through the
// checks of a whole level.
void PlayWord(const QString& question, const QString& reply)
{
    Play({.Question = std::vector(Guess::GuessRows, Questions{.Text = question, .Reply = reply})});
}

void ReadCalendarDay(const QString& text)
{
    if (const auto file = FromJson<Calendar::PuzzleDaily>(text))
        Play({.Question = file->Levels.Question});
}

void ReadGuessDay(const QString& text)
{
    if (const auto level = FromJson<Guess::DailyLevel>(text))
        PlayWord(level->Question, level->Reply);
}

void ReadFriendGame(const QString& text)
{
    const auto game = Serialization::ToObjectNormal<Game::Friends::GameData>(text);
    if (!game)
        return;
    PlayWord(game->Question, game->Reply);
    Guess::ChallengeDraft::FromInputs(game->Name, game->Question, game->Reply).Fault("ابپت");

    // Create goes in unparsed, so the status below may have to deal with a start that is no date.
    const Guess::PasswordStore slot{.BeginGame = game->Create, .Name = game->Name, .FriendsCode = game->Code};
    const Guess::PasswordStore loaded = Guess::PasswordStore::Parse(ToJson(slot));
    // If saving changed this, a friend's challenge would be lost, or an empty slot taken for one,
    // at the next load.
    Require(loaded.HoldsChallenge() == slot.HoldsChallenge(), "A challenge stays in its slot");
    Guess::ChallengeStatus::Of(loaded, Now);
}

void ReadCatalogue(const QString& text)
{
    using Skus = std::vector<Payment::SKULoader::SkuInfo>;

    // The whole text is tried as a price first, then as a list of products; if it is no list, the
    // loop runs over an empty one.
    Game::Market::TomanOf(text);
    for (const auto& sku : Serialization::ToObjectNormal<Skus>(text).value_or(Skus())) {
        Payment::SKULoader::RemoveTrailingNumbers(sku.ProductId);
        Utility::FormatNumberWithCommas(sku.Price);
    }
}

void ReadGiftReply(const QString& text)
{
    const auto rewards = Serialization::ToDictionary(text);
    if (!rewards)
        return;
    // A key may be absent or hold something other than a number, and GetInt has to cope with both.
    for (const char* key : {"Coins", "Rings", "Letter", "Erase", "Blast", "Word", "GameLevel", "ShopProduct"})
        Payment::Gift::GiftCode::GetInt(*rewards, key);
}

void ReadMarkup(const QString& text)
{
    constexpr double TextSize = 60;

    // Exactly one piece, also for an empty text: none would lose the text, and more would mean
    // that a tag got through.
    Require(Markup::Parse(Markup::Escape(text), TextSize).size() == 1, "An escaped text holds no tag");
    for (const bool wrap : {false, true}) {
        Platform::TextBlock block(Markup::Parse(text, TextSize),
                                  {.Families = {"Noto Sans Arabic", "Noto Sans"}, .Width = 600, .Wrap = wrap});
        block.Align(0.5);
        Require(block.Size().isValid() && std::isfinite(block.Size().height()), "A text has a size");
    }
}

void ReadCampaignRecord(const QString& text)
{
    const LevelStore fresh("LevelData", {"6", "8", "10"});
    LevelStore store = fresh;
    if (!store.Parse(text)) {
        // Formats are compared because a Parse that fails halfway could leave some fields already
        // overwritten.
        Require(store.Format() == fresh.Format(), "A record that is not whole changes nothing");
        return;
    }
    // Once the levels are completed, the chapter may be one past the list: 4 for a list of three,
    // and then at level 1.
    const bool atTheEnd = store.CompletedLevels() && store.Chapter == std::ssize(store.ChapterList) + 1;
    Require(store.HasChapter(store.Chapter) || (atTheEnd && store.Level == 1),
            "The play button leads into a level");
    // The lower bound of 1 lets level 1 pass where the chapter has no levels of its own, as past
    // the end.
    Require(store.Level >= 1 && store.Level <= std::max(store.MaxLevelsInChapter, 1),
            "The level is in its chapter");
    Require(store.Current <= store.LastCurrent, "The level played has been reached");

    const QString saved = store.Format();
    // The saved text is not held against the input, which may be written differently; it has to
    // come out unchanged from a second reading.
    LevelStore loaded = fresh;
    Require(loaded.Parse(saved) && loaded.Format() == saved, "A record read survives its next save");
    if (!store.CompletedLevels()) {
        store.Advance();
        // Advance touched store alone, so loaded still has the position from before the win to
        // compare with.
        Require(store.Current == loaded.Current + 1, "A win moves on by one level");
    }
}

// The names double as corpus folders and as values of --reader, so renaming one means renaming its
// folder too.
constexpr Reader Table[]{
    {"profile", ReadProfile},
    {"configuration", ReadConfiguration},
    {"calendar-configuration", ReadCalendarConfiguration},
    {"calendar-day", ReadCalendarDay},
    {"guess-configuration", ReadGuessConfiguration},
    {"guess-day", ReadGuessDay},
    {"friend-game", ReadFriendGame},
    {"offers", ReadOffers},
    {"catalogue", ReadCatalogue},
    {"gift-reply", ReadGiftReply},
    {"date", ReadDate},
    {"markup", ReadMarkup},
    {"campaign-record", ReadCampaignRecord},
};

} // namespace

// The table has static storage, so the span, and the pointer the fuzzer keeps into it, stay valid
// for the whole run.
std::span<const Reader> Readers()
{
    return Table;
}

} // namespace Fuzz

/*
 * Keeps the wheel's stored record: how often each wheel was spun and when the free wheel's rest
 * ends. Load reads and checks the text, Count changes the record in memory, and the caller must
 * then call Save for the change to last.
 */
#include "meta/wheel/spinners.h"

#include "core/store/game_profile.h"
#include "core/store/save_api.h"
#include "core/time/game_time.h"
#include "core/time/stored_moment.h"
#include "platform/device/log.h"

namespace Store = WordGame::GameCenter::Store;

namespace {

constexpr auto StoreKey = "Spinner";

} // namespace

std::optional<Spinners> Spinners::Parse(const QString& text)
{
    // Each count grows by one a spin.
    const auto isCount = [](int count) { return count >= 0 && count < std::numeric_limits<int>::max(); };
    std::optional<Spinners> record = FromJsonAsWritten<Spinners>(text);
    // An empty date is valid and means that no rest was set. The largest int is refused because
    // the next spin would overflow it.
    if (record && ((!record->GlodDate.isEmpty() && !DateTime::TryParse(record->GlodDate)) ||
                   !isCount(record->Number) || !isCount(record->Normals) || !isCount(record->Golds)))
        return std::nullopt;
    return record;
}

void Spinners::Guard()
{
    Game::Store::GameProfile::GuardRecord(StoreKey, &Spinners::Parse);
}

Spinners Spinners::Load()
{
    // An empty text is what the key reads as where it has no row.
    const QString stored = Store::LoadGame(StoreKey, QString());
    if (stored.isEmpty())
        return {};
    if (std::optional<Spinners> record = Parse(stored))
        return *record;
    Platform::Log::Error("The wheel's record cannot be read, so the free wheel rests");
    // An unreadable record becomes a full rest from now, not a fresh set of free spins.
    Spinners resting;
    resting.Normals = 1;
    resting.GlodDate = (Game::Utility::TryTimeNow() + GOLDEN_TIME).ToString();
    // Kept, so that the rest does not move with the clock.
    resting.Save();
    return resting;
}

void Spinners::Save() const
{
    Store::SaveGame(StoreKey, ToJson(*this));
}

DateTime Spinners::RestEnd(DateTime now) const
{
    // Without a readable date the rest ends now.
    return Game::Utility::OwnMoment(DateTime::TryParse(GlodDate).value_or(now), now, GOLDEN_TIME);
}

int Spinners::FreeSpinsShown(bool isPremium) const
{
    const int spinsBetweenRests = isPremium ? 1 : 2;
    // Without premium, Normals 1 shows 2 spins, 2 shows 1, and 3 shows 2 again. With premium the
    // remainder is 0, so it shows 1.
    return std::max(Normals, 0) % spinsBetweenRests + 1;
}

bool Spinners::Count(SpinnerType wheel, bool isPremium, DateTime now)
{
    // Counting starts from 1: without premium the first spin makes 2 and starts no rest, and the
    // second makes 3, which is odd and does.
    Normals = std::max(Normals, 1);
    ++Number;
    if (wheel == SpinnerType::Gold) {
        ++Golds;
        return false;
    }

    ++Normals;
    // A rest with less than two seconds left counts as over. Spins during a rest are counted but
    // do not prolong it.
    const bool hasRested = now + 2s > RestEnd(now);
    const bool startsRest = hasRested && (isPremium || Normals % 2 == 1);
    if (startsRest)
        GlodDate = (now + GOLDEN_TIME).ToString();
    return startsRest;
}

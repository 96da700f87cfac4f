#include "meta/wheel/spinners.h"

#include "core/store/save_api.h"

namespace Store = WordGame::GameCenter::Store;

namespace {

constexpr auto StoreKey = "Spinner";

} // namespace

Spinners Spinners::Load()
{
    return FromJson<Spinners>(Store::LoadGame(StoreKey, "{ }")).value_or(Spinners());
}

void Spinners::Save() const
{
    Store::SaveGame(StoreKey, ToJson(*this));
}

int Spinners::FreeSpinsShown(bool isPremium) const
{
    const int spinsBetweenRests = isPremium ? 1 : 2;
    return std::max(Normals, 0) % spinsBetweenRests + 1;
}

bool Spinners::Count(SpinnerType wheel, bool isPremium, DateTime now)
{
    Normals = std::max(Normals, 1);
    ++Number;
    if (wheel == SpinnerType::Gold) {
        ++Golds;
        return false;
    }

    ++Normals;
    const bool hasRested = now + 2s > RestEnd(now);
    const bool startsRest = hasRested && (isPremium || Normals % 2 == 1);
    if (startsRest)
        GlodDate = (now + GOLDEN_TIME).ToString();
    return startsRest;
}

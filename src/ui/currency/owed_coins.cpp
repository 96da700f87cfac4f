#include "ui/currency/owed_coins.h"

#include "core/hub/game_center.h"
#include "platform/data/prefs.h"
#include "platform/device/app_events.h"
#include "ui/currency/coins_script.h"

namespace {

int storedAhead = 0;

} // namespace

OwedCoins::OwedCoins(int amount) : amount_(std::max(amount, 0))
{
    using Platform::AppEvents;
    connect(AppEvents::Instance(), &AppEvents::SceneLoaded, this, &OwedCoins::Store);
    connect(AppEvents::Instance(), &AppEvents::Quitting, this, &OwedCoins::Store);
    connect(AppEvents::Instance(), &AppEvents::Paused, this, [this] {
        // A game in the background may be ended without another frame.
        Store();
        Platform::Prefs::Commit();
    });
    if (AppEvents::Instance()->IsPaused())
        Store();
}

OwedCoins::~OwedCoins()
{
    Land();
}

int OwedCoins::StoredAhead()
{
    return storedAhead;
}

void OwedCoins::Store()
{
    if (stage_ != Stage::Owed || amount_ == 0)
        return;
    stage_ = Stage::Stored;
    storedAhead += amount_;
    GameCenter::Coins += amount_;
}

void OwedCoins::Land()
{
    Store();
    if (std::exchange(stage_, Stage::Landed) != Stage::Stored)
        return;
    storedAhead -= amount_;
    CoinsScript::CoinsUpdate();
}

/*
 * Decides, as the scene is created, whether to show the consent panel or to load the next scene at
 * once. The panel needs a language other than Persian, an international market and no stored
 * acceptance. Its button leads to StartPlaying, which stores the acceptance and joins the same
 * StartGame path.
 */
#include "meta/terms/terms_of_service.h"

#include "core/hub/market_type.h"
#include "core/utility/device_info.h"
#include "core/utility/language.h"
#include "meta/terms/privacys_data.h"
#include "platform/data/prefs.h"
#include "platform/data/resources.h"
#include "platform/device/port.h"
#include "platform/scene/scenes.h"
#include "platform/services/links.h"

using namespace Platform;

namespace Game::GameApp {
namespace {

constexpr auto AcceptedKey = "TermsOfService";

bool IsInternational(const BuildMarket& market)
{
    // An iPhone build counts only when no separate iOS market is set for it.
    return market.Type == MarketType::GooglePlay ||
           (market.Type == MarketType::iPhone && market.IOSType == IOSMarket::None);
}

PrivacysData::Privacys Links()
{
    return Resources::Table<PrivacysData>("privacy").Get();
}

} // namespace

void TermsOfService::OnCreated()
{
    Utility::SetFrame(Utility::FrameRateType::Align);
    Utility::GameLog();
    const BuildMarket market = BuildMarket::FromSettings();
    App::SetType(market.Type);

    const bool isAbroad = Utility::GetLanguage() != Utility::Language::Persian;
    if (isAbroad && IsInternational(market) && Prefs::GetInt(AcceptedKey) <= 0)
        Startup(0.5s);
    else
        StartGame();
}

Task<> TermsOfService::Startup(Seconds delay)
{
    co_await GameDelay(delay);
    SetAccepted(false);
    SetServicePanel(true);
}

void TermsOfService::StartPlaying()
{
    // The button does nothing until the box is ticked.
    if (!Accepted())
        return;
    Prefs::Set(AcceptedKey, 1);
    StartGame();
}

void TermsOfService::StartGame()
{
    // A second tap during the load must not start another one.
    if (!leaving_.IsRunning())
        leaving_ = Scenes::Core->Load(Scenes::Core->ActiveIndex() + 1);
}

void TermsOfService::TermsConditions()
{
    Port<LinksPort>()->Open(Links().TermsConditions);
}

void TermsOfService::PrivacyPolicy()
{
    Port<LinksPort>()->Open(Links().Privacy);
}

} // namespace Game::GameApp

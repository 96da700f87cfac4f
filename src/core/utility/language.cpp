#include "core/utility/language.h"

#include "core/hub/market_type.h"
#include "platform/device/device.h"
#include "platform/device/log.h"
#include "platform/scene/display.h"

namespace Game::Utility {
namespace {

Language languageFixed = Language::None;
Language languageOrginal = Language::None;

bool IsPersianStore()
{
    using GameApp::MarketType;
    return GameApp::App::Type() == MarketType::Bazaar || GameApp::App::Type() == MarketType::Myket;
}

} // namespace

bool PersianSupport()
{
    return IsPersianStore() || GetLanguage() == Language::Persian;
}

bool PersianSupportOrginal()
{
    return IsPersianStore() || languageOrginal == Language::Persian;
}

Language GetLanguage()
{
    if (languageFixed == Language::None) {
        const QString country = GetCountry().toLower();
        Platform::Log::Info("Country::" + country);
        languageOrginal = country.contains("ir") || country.contains("fa") ? Language::Persian : Language::English;
        languageFixed = languageOrginal;
        UpdateTextDirection();
    }
    return languageFixed;
}

void SetPersian()
{
    languageFixed = Language::Persian;
    UpdateTextDirection();
}

QString GetCountry()
{
    static QString country;
    if (country.isEmpty())
        country = GetCountryISO();
    return country;
}

QString GetCountryISO()
{
    return Platform::Device().Country.toUpper();
}

void UpdateTextDirection()
{
    if (IsPersianStore() || languageFixed != Language::None)
        Platform::Display::Instance()->SetRightToLeft(PersianSupport());
}

} // namespace Game::Utility

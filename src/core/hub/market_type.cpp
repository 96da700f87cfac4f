/*
 * Turns the settings "Store" and "IOSType" into enumerators by their position in two name tables,
 * which must therefore keep the order of the enums. The same tables restrict the settings and turn
 * enumerators back into names. The store in force is separate state: reading the settings leaves
 * it alone, and SetType changes it.
 */
#include "core/hub/market_type.h"

#include "core/utility/language.h"
#include "platform/data/settings.h"

namespace Game::GameApp {
namespace {

constexpr std::array MarketNames{"Bazaar", "GooglePlay", "Myket", "iPhone"};
constexpr std::array IOSMarketNames{"None", "SibApp", "Sibche", "AppSotreIR", "iApps"};

MarketType typeInForce = MarketType::Bazaar;

// A store that no build is made for is refused with the settings, before anything reads it.
const bool isStoreChecked = Platform::Settings::Restrict("Store", MarketNames);
// The name tables are constexpr, so they are ready before these initialisers run.
const bool isIOSTypeChecked = Platform::Settings::Restrict("IOSType", IOSMarketNames);

// `names` must be the table of Enum, because the position found is cast unchecked: "Myket" stands
// at index 2 and gives MarketType::Myket.
template <typename Enum>
Enum ReadSetting(const QString& setting, std::span<const char* const> names)
{
    const QString value = Platform::Settings::Text(setting);
    const auto name = std::find(names.begin(), names.end(), value);
    if (name == names.end())
        throw std::runtime_error(QString("The setting %1 names no store: %2").arg(setting, value).toStdString());
    return static_cast<Enum>(name - names.begin());
}

} // namespace

QString NameOf(MarketType type)
{
    return MarketNames.at(static_cast<size_t>(type));
}

QString NameOf(IOSMarket market)
{
    return IOSMarketNames.at(static_cast<size_t>(market));
}

BuildMarket BuildMarket::FromSettings()
{
    return {ReadSetting<MarketType>("Store", MarketNames), ReadSetting<IOSMarket>("IOSType", IOSMarketNames)};
}

MarketType App::Type()
{
    return typeInForce;
}

void App::SetType(MarketType type)
{
    typeInForce = type;
    Utility::UpdateTextDirection();
}

} // namespace Game::GameApp

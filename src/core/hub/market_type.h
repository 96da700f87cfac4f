#pragma once

#include <QString>

namespace Game::GameApp {

enum class MarketType { Bazaar, GooglePlay, Myket, iPhone };

/// The Iranian store of an iPhone build.
enum class IOSMarket { None, SibApp, Sibche, AppSotreIR, iApps };

enum class RateType { App, Comment };

QString NameOf(MarketType type);
QString NameOf(IOSMarket market);

/// The store that this build is made for.
struct BuildMarket {
    MarketType Type = MarketType::Bazaar;
    IOSMarket IOSType = IOSMarket::None;

    /// From the settings "Store" and "IOSType". Throws when either names no store.
    static BuildMarket FromSettings();
};

namespace App {

/// The store in force: Bazaar until a scene has set it.
MarketType Type();
void SetType(MarketType type);

} // namespace App
} // namespace Game::GameApp

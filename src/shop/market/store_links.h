#pragma once

#include "core/hub/market_type.h"
#include "platform/time/task.h"

// The ways into the store of this build. Where its app cannot be opened, its web site is.
namespace Game::GameApp::App {

QString PackageName();

/// The game's own page, or its rating page.
void Open(RateType rate);
void Comment(const QString& package);
/// The page of a package.
void Run(const QString& package);
/// The home of a store app.
void Run(MarketType type = Type());

bool IsAppInstalled(const QString& package);
bool IsExist(MarketType type);
bool IsMarket();
/// The store's Persian name.
QString IsName(MarketType type = Type());
/// The web address of the game's own page.
QString IsUrl();

Task<> Toast(QString message);

} // namespace Game::GameApp::App

namespace Game::GameApp::GameTracker {

/// Sends a link through the tracker: in the browser with `redirect`, and otherwise unseen.
Task<> Go(QString url, bool redirect);

} // namespace Game::GameApp::GameTracker

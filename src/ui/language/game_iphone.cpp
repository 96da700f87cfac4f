/*
 * Decides at start between Persian and English content, then sets the language and moves on.
 * Persian is taken without asking when the build supports it, the store demands it or an earlier
 * launch stored it; otherwise the choice is offered. Both choices end in the same continuation.
 */
#include "ui/language/game_iphone.h"

#include "core/hub/market_type.h"
#include "core/utility/language.h"
#include "platform/data/prefs.h"
#include "platform/device/log.h"
#include "platform/scene/scenes.h"
#include "ui/localization/game_localization.h"

namespace Game::Language {
namespace {

/// Despite its name, 1 means Persian. English is never stored.
constexpr auto ChoiceKey = "EnglishContent";

bool StoreServesOnlyPersian()
{
    using namespace GameApp;
    const auto [type, iosType] = BuildMarket::FromSettings();
    // On iPhone any iOS market other than None counts as Persian only; elsewhere all but Google
    // Play do.
    return type == MarketType::iPhone ? iosType != IOSMarket::None : type != MarketType::GooglePlay;
}

} // namespace

bool GameIphone::GetContnet()
{
    return Platform::Prefs::GetInt(ChoiceKey) == 1;
}

void GameIphone::ContentSave()
{
    Utility::SetPersian();
    Platform::Prefs::Set(ChoiceKey, 1);
}

void GameIphone::OnCreated()
{
    Utility::GetLanguage();
}

void GameIphone::OnStart()
{
    if (optionalEvent_)
        optionalEvent_->setVisible(false);
    // Logged before the selection below can store a choice, so it shows what earlier launches
    // left.
    Platform::Log::Info(QString("EnglishContent: ") + (GetContnet() ? "True" : "False"));

    if (Utility::PersianSupport() || StoreServesOnlyPersian() || GetContnet())
        PersianSelect();
    else
        SetSelectLanguage(true);
}

void GameIphone::PersianSelect()
{
    SetSelectLanguage(false);
    ContentSave();
    GameContinue(true);
}

void GameIphone::EnglishSelect()
{
    SetSelectLanguage(false);
    // Stores nothing, so a player who picks English is asked again at the next launch.
    GameContinue(Utility::PersianSupport());
}

Task<> GameIphone::GameContinue(bool persian)
{
    Utility::UpdateTextDirection();
    if (!persian)
        Localization::Select::Set(Localization::GameLocalization::Language::English);
    co_await Delay(500ms);

    // The optional item takes the place of the Persian load only; English loads its scene
    // regardless.
    if (!persian)
        Platform::Scenes::Core->Load(EnglishSceneNumber());
    else if (optionalEvent_)
        optionalEvent_->setVisible(true);
    else
        Platform::Scenes::Core->LoadAsync(NormalSceneNumber());
}

} // namespace Game::Language

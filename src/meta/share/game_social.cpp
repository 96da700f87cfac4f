/*
 * Opens the share panel for a kind of share and passes the player's choice of app to `GameShare`.
 * `Open` stores the kind and the extra text, which `Call` reads once an app is tapped. A game
 * share goes out at once, while a level share first waits for the panel to fade. A logo set
 * beforehand with `SetLogo` serves at most one share.
 */
#include "meta/share/game_social.h"

#include "core/hub/game_center.h"
#include "core/ports/ads_port.h"
#include "core/utility/language.h"
#include "meta/share/game_share.h"
#include "platform/data/resources.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"

using Game::Share::Target;

void GameSocial::OnCreated()
{
    Core = this;
}

void GameSocial::Open(Kind kind, const QString& text)
{
    Open(kind, kind == Kind::Level ? "این سوال معمایی رو برای دوستات بفرست" : "بـازی را برای دوستانت بفرسـت", text);
}

void GameSocial::Open(Kind kind, const QString& title, const QString& text, const QString& button)
{
    GameSocial* social = Core.Get();
    if (!social)
        return;

    const QString usualButton = kind == Kind::Level ? SendLabel : "دعـوت";
    social->kind_ = kind;
    social->extraText_ = text;
    // A title or label passed in is used only in Persian; otherwise the fixed English wording
    // replaces it.
    if (Game::Utility::PersianSupport()) {
        social->SetSocialTitle(title);
        social->SetButtonText(button.isEmpty() ? usualButton : button);
    } else {
        social->SetSocialTitle(kind == Kind::Level ? "Send this clue to your friends"
                                                   : "Tell your friends about the game");
        social->SetButtonText("Send");
    }
    MessageManager::OpenPanel(social->SocialPanel());
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

bool GameSocial::IsOpen()
{
    return Core && Core->SocialPanel()->isVisible();
}

void GameSocial::SetLogo(const QString& name)
{
    if (Core)
        Core->logoName_ = name;
}

QString GameSocial::GetAsk()
{
    // The table must hold at least one entry, since the first of the shuffled list is taken.
    return GameCenter::Shuffle(Platform::Resources::Table<std::vector<QString>>("help_requests")).at(0);
}

void GameSocial::Close()
{
    MessageManager::ClosePanel(SocialPanel());
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

void GameSocial::Call(Target target)
{
    Close();
    if (kind_ == Kind::Game) {
        Port<AdsPort>()->PauseInterstitialAds();
        // `std::exchange` empties the stored name as it is passed on, so the next game share falls
        // back to the game's own logo.
        GameShare::Core->ShareGame(target, std::exchange(logoName_, {}),
                                   extraText_.isEmpty() ? QString() : extraText_ + '\n');
    } else if (!screenShare_.IsRunning()) {
        // The stored task keeps `IsRunning` true through both delays of `ShareScreen`, at least
        // 3.4 seconds in all.
        screenShare_ = ShareScreen(target);
    }
}

Task<> GameSocial::ShareScreen(Target target)
{
    // The panel must have faded out of the picture.
    co_await Delay(400ms);
    GameShare::Core->ShareLevel(target, extraText_ + '\n');
    Port<AdsPort>()->PauseInterstitialAds();
    logoName_.clear();
    // Further taps are ignored while the other app comes up.
    co_await Delay(3s);
}

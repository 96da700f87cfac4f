/*
 * Watches for repeated wrong answers and then shows a prompt that leads to the share panel. The
 * watch starts only if the tutorial check allows it, and `Open` hides the prompt before the panel
 * appears with a random plea.
 */
#include "meta/share/share_level.h"

#include "core/server/server_events.h"
#include "meta/share/game_social.h"
#include "platform/device/random.h"
#include "platform/scene/items.h"
#include "play/board/game_board.h"
#include "play/tutorials/game_tutorials.h"
#include "ui/sound/game_sound.h"

void ShareLevel::OnStart()
{
    Event()->setVisible(false);
    if (GameTutorials::IsTutorialAskFriends())
        WatchTyping();
}

Task<> ShareLevel::WatchTyping()
{
    for (;;) {
        const int wrongRows = Platform::Random::Below(2, 6);
        co_await WaitUntil([wrongRows] { return GameBoard::Core && GameBoard::Core->WRONG_TYPING >= wrongRows; });
        Reactivate(Event());
        // Spaces the prompts at least three minutes apart, even if the wrong rows already reach
        // the next threshold.
        co_await Delay(180s);
    }
}

Task<> ShareLevel::Open()
{
    Event()->setVisible(false);
    GameSound::PlaySFX(SoundPlayer::ASK_FRIENDS);
    co_await Delay(100ms);
    GameSocial::SetLogo();
    GameSocial::Open(GameSocial::Kind::Level, GameSocial::GetAsk());
    ServerEvents::SendEvents(GA_EventType::Social, "OPEN_LEVEL");
}

/*
 * Fills and shows the offer to unlock a day, then reports at most one answer for each opening.
 * Open clears the closing flag, and Answer closes the panel before it signals the choice. Close
 * called directly dismisses the offer without a signal.
 */
#include "daily/calendar/daily_dialog.h"

#include "ui/panels/panel_fades.h"
#include "ui/shell/message_manager.h"
#include "ui/sound/game_sound.h"
#include "ui/sound/sound_player.h"

namespace NewGame::DailyGame::DailyGame {

void DailyDialog::Open(const QString& date, int price, bool offersVideo)
{
    SetTitle("شـروع بـازی روزانـه");
    SetText(date + "\nقفل این معما با " + QString::number(price) + " سکه" +
            (offersVideo ? " یا پخش یک تبلیغ" : "") + " باز می\u200Cشود");
    SetCoins(price);
    SetVideoAd(offersVideo);

    isClosing_ = false;
    PanelFades::Show(this);
    GameSound::PlaySFX(SoundPlayer::MENU_OPEN);
}

void DailyDialog::Answer(bool byCoins)
{
    if (isClosing_)
        return;
    // Comes before the signal, so the flag is already up while the listeners run.
    Close();
    emit unlockChosen(byCoins);
}

void DailyDialog::Close()
{
    isClosing_ = true;
    MessageManager::ClosePanel(this);
    GameSound::PlaySFX(SoundPlayer::MENU_CLOSE);
}

} // namespace NewGame::DailyGame::DailyGame

#include "ui/dialog/saving_notice.h"

#include "platform/data/prefs.h"
#include "platform/time/wait.h"
#include "ui/dialog/game_message.h"

namespace Game::UI::SavingNotice {
namespace {

using Platform::Refusal;

constexpr auto Title = "ذخیرهٔ بازی";

/// The cause, and what the player can do about it. A verb's last word never stands alone on a line.
QString TextOf(Refusal cause)
{
    switch (cause) {
    case Refusal::Full:
        return "فضای دستگاه پر است و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
               "کمی جا باز کنید تا دوباره ذخیره\u00A0شود.";
    case Refusal::ReadOnly:
        // The store was opened without the right to write, so only a new start can use a right given back.
        return "بازی اجازهٔ نوشتن در پروندهٔ ذخیره را ندارد و پیشرفت بازی ذخیره\u00A0نمی\u200Cشود. "
               "این اجازه را به بازی برگردانید و بازی را دوباره باز کنید.";
    case Refusal::InUse:
        // No-break spaces hold the verb «باز نگه داشته» on one line, as a reader takes it in.
        return "برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است و پیشرفت بازی "
               "ذخیره\u00A0نمی\u200Cشود. "
               "آن برنامه را ببندید تا دوباره ذخیره\u00A0شود.";
    case Refusal::Other: break;
    }
    return "دستگاه ذخیرهٔ پیشرفت بازی را نپذیرفت. "
           "بازی باز هم برای ذخیره تلاش می\u200Cکند.";
}

/// A scene's first moments drop dialogs, and a full disk may be found at once.
Task<> Tell(Refusal cause)
{
    co_await WaitUntil(GameMessage::CanUsing);
    GameMessage::Dialog({.BackgroundSupport = true,
                         .Title = Title,
                         .Text = TextOf(cause),
                         .Verify = "بستن",
                         .Close = false,
                         .Scale = 800});
}

} // namespace

void Install()
{
    Platform::Prefs::OnSavingStopped([](Refusal cause) { Tell(cause); });
}

} // namespace Game::UI::SavingNotice

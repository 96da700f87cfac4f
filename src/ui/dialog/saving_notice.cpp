#include "ui/dialog/saving_notice.h"

#include "platform/data/prefs.h"
#include "platform/time/wait.h"
#include "ui/dialog/game_message.h"

namespace Game::UI::SavingNotice {
namespace {

using Platform::Refusal;

constexpr auto Title = "ذخیرهٔ بازی";

/// The cause, and what the player can do about it.
QString TextOf(Refusal cause)
{
    switch (cause) {
    case Refusal::Full:
        return "فضای دستگاه پر است و پیشرفت بازی ذخیره نمی\u200Cشود. "
               "کمی جا باز کنید تا دوباره ذخیره شود.";
    case Refusal::ReadOnly:
        // The store was opened without the right to write, so only a new start can use a right given back.
        return "بازی اجازهٔ نوشتن در پروندهٔ ذخیره را ندارد و پیشرفت بازی ذخیره نمی\u200Cشود. "
               "این اجازه را به بازی برگردانید و بازی را دوباره باز کنید.";
    case Refusal::InUse:
        // A no-break space holds «نگه داشته» on one line, as a reader takes it in.
        return "برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز نگه\u00A0داشته است و پیشرفت بازی ذخیره نمی\u200Cشود. "
               "آن برنامه را ببندید تا دوباره ذخیره شود.";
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

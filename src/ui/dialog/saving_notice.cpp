#include "ui/dialog/saving_notice.h"

#include "platform/data/prefs.h"
#include "platform/time/wait.h"
#include "ui/dialog/game_message.h"

namespace Game::UI::SavingNotice {
namespace {

constexpr auto Title = "ذخیره بازی";
constexpr auto Text = "فضای دستگاه پر است و پیشرفت بازی ذخیره نمی\u200Cشود. "
                      "کمی جا باز کنید تا دوباره ذخیره شود.";

/// A scene's first moments drop dialogs, and a full disk may be found at once.
Task<> Tell()
{
    co_await WaitUntil(GameMessage::CanUsing);
    GameMessage::Dialog(
        {.BackgroundSupport = true, .Title = Title, .Text = Text, .Verify = "بستن", .Close = false, .Scale = 800});
}

} // namespace

void Install()
{
    Platform::Prefs::OnSavingStopped([] { Tell(); });
}

} // namespace Game::UI::SavingNotice

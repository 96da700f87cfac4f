#include "ui/startup/folder_fault_notice.h"

#include "platform/device/app_events.h"

namespace Game::UI {
namespace {

QString MessageOf(FolderFaultNotice::Cause cause, const QString& obstacle)
{
    using Cause = FolderFaultNotice::Cause;
    switch (cause) {
    case Cause::Full:
        return "فضای دستگاه پر است و بازی جایی برای ذخیرهٔ پیشرفت شما ندارد. "
               "کمی فضا خالی کنید و بازی را دوباره باز کنید.";
    case Cause::ReadOnly:
        return "پوشهٔ ذخیرهٔ بازی فقط\u200Cخواندنی است "
               "و بازی نمی\u200Cتواند پیشرفت شما را در آن ذخیره کند.";
    case Cause::InUse: return "بازی در پنجرهٔ دیگری باز است. در همان پنجره ادامه دهید.";
    case Cause::Held:
        // Only that program letting go can help, as the saving notice says too. No-break spaces hold the verb «باز
        // نگه داشته» on one line.
        return "برنامهٔ دیگری پروندهٔ ذخیرهٔ بازی را باز\u00A0نگه\u00A0داشته است. "
               "آن برنامه را ببندید و بازی را دوباره باز کنید.";
    case Cause::Obstructed: {
        // The store's log stands beside it under a name of its own, which is what must be moved; and it is
        // one of the save's files, not the save itself.
        constexpr auto Store = "prefs.sqlite";
        const QString name = obstacle.isEmpty() ? QString(Store) : obstacle;
        const QString file = name == Store ? "پروندهٔ ذخیره" : "یکی از پرونده\u200Cهای ذخیره";
        return QString("در پوشهٔ ذخیرهٔ بازی، به\u200Cجای %1 (%2) چیز دیگری هست "
                       "که بازی نمی\u200Cتواند جابه\u200Cجایش\u00A0کند. "
                       "آن را از این پوشه بیرون ببرید و بازی را دوباره باز کنید.")
            .arg(file, name);
    }
    case Cause::Denied: {
        // The folder itself, or a file of the save, was left without the game's rights to it.
        constexpr auto Again = "این اجازه را به بازی برگردانید و بازی را دوباره باز کنید.";
        if (obstacle.isEmpty())
            return QString("بازی اجازهٔ باز کردن پوشهٔ ذخیرهٔ بازی را ندارد. ") + Again;
        const QString file = obstacle == "prefs.sqlite" ? "پروندهٔ ذخیره" : "یکی از پرونده\u200Cهای ذخیره";
        return QString("بازی اجازهٔ باز کردن %1 (%2) را ندارد. ").arg(file, obstacle) + Again;
    }
    case Cause::TooLong:
        // The folder is the one given to the game, which only a shorter one can mend.
        return "مسیر پوشهٔ ذخیرهٔ بازی بیش از حد طولانی است. "
               "پوشه\u200Cای با مسیر کوتاه\u200Cتر برای ذخیرهٔ بازی انتخاب کنید.";
    case Cause::Other: break;
    }
    return "پوشهٔ ذخیرهٔ بازی در دسترس نیست. بازی را دوباره باز کنید.";
}

} // namespace

void FolderFaultNotice::OnCreated()
{
    SetMessage(MessageOf(Shown, Obstacle));
    connect(Platform::AppEvents::Instance(), &Platform::AppEvents::BackPressed, this, &FolderFaultNotice::Close);
}

void FolderFaultNotice::Close()
{
    Platform::AppEvents::Instance()->Quit();
}

} // namespace Game::UI

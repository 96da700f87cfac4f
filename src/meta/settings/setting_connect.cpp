/*
 * Fills in the version label when the panel is enabled and passes contact requests on to
 * `GameSettings`, if there is one.
 */
#include "meta/settings/setting_connect.h"

#include "core/utility/language.h"
#include "meta/settings/game_settings.h"
#include "platform/device/device.h"

void SettingConnect::OnEnable()
{
    SetVersion((Game::Utility::PersianSupport() ? "نسخه " : "Version ") + Platform::Device().AppVersion);
}

void SettingConnect::ContactUs()
{
    if (GameSettings::Core)
        GameSettings::Core->ContactByGeneral();
}

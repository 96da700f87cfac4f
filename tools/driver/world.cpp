/*
 * Turns a name and a JSON value into one change of the simulated device, its desktop services or
 * the sandbox's server. ChangeWorld walks a chain of names and hands the value to whatever holds
 * that fact. ParseMoment and ParseAdSupply turn text into a typed value first, and throw before
 * the change is made. A name that the chain does not know goes on to the server.
 */
#include "driver/world.h"

#include "platform/data/settings.h"
#include "platform/data/write_faults.h"
#include "platform/desktop/desktop_ads.h"
#include "platform/desktop/desktop_push.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/desktop_store_apps.h"
#include "platform/desktop/simulated_store.h"
#include "platform/device/device.h"
#include "platform/device/journal.h"
#include "platform/device/port.h"
#include "platform/scene/scenes.h"
#include "platform/services/screen.h"

using namespace Platform;

namespace {

/// A phone's screen, which may have a notch and tells what the game asks of it.
class SimulatedScreen final : public ScreenPort {
public:
    double TopInset() override { return Notch; }
    void SetResolution(QSize pixels) override
    {
        // Nothing is resized here: the request only goes into the journal, as a width and a
        // height.
        Journal::Record("screen", {{"width", pixels.width()}, {"height", pixels.height()}});
    }

    double Notch = 0;
};

Desktop::AdSupply ParseAdSupply(const QString& name)
{
    // The position in this list becomes the enum value, so the order must stay that of
    // Desktop::AdSupply: "noFill" stands at 1 and is cast to the enumerator whose value is 1.
    const QStringList names{"plenty", "noFill", "failingShow", "silent"};
    if (!names.contains(name))
        throw std::invalid_argument("The supply of ads is one of: " + names.join(", ").toStdString());
    return static_cast<Desktop::AdSupply>(names.indexOf(name));
}

} // namespace

void ChangeWorld(Sandbox& sandbox, const QString& name, const Json& value)
{
    if (name == "online") {
        // Takes a number as well as true or false. The type is tested first because get<bool>()
        // throws on a number.
        Device().IsOnline = value.is_number() ? value != 0 : value.get<bool>();
    } else if (name == "now") {
        sandbox.SetNow(ParseMoment(value.get<QString>()));
    } else if (name == "frameRate") {
        sandbox.SetFrameRate(value.get<int>());
    } else if (name == "store") {
        Settings::Override("Store", value);
    } else if (name == "country") {
        Device().Country = value.get<QString>().toLower();
    } else if (name == "version") {
        Device().AppVersion = value.get<QString>();
    } else if (name == "apiLevel") {
        Device().ApiLevel = value.get<int>();
    } else if (name == "notch") {
        // Read before the screen is installed, so that a value of the wrong type throws while the
        // present screen is still in place.
        const double pixels = value.get<double>();
        Port<ScreenPort>::Install<SimulatedScreen>().Notch = pixels;
    } else if (name == "scene") {
        // The integer test is needed because get<int>() would cut 1.5 down to 1. With three
        // scenes, 0 to 2 pass and 3 throws.
        if (!value.is_number_integer() || value < 0 || value >= Scenes::Core->Count())
            throw std::invalid_argument("There is no such scene");
        Scenes::Core->Load(value.get<int>());
    } else if (name == "billing") {
        Desktop::SimulatedStore::SetInstalled(value.get<bool>());
    } else if (name == "owned") {
        for (const Json& sku : value)
            Desktop::SimulatedStore::Sell(sku.get<QString>(), {});
    } else if (name == "installed") {
        Desktop::DesktopStoreApps::OtherApps = value.get<std::vector<QString>>();
    } else if (name == "ads") {
        Desktop::SimulatedAdSupply = ParseAdSupply(value.get<QString>());
    } else if (name == "sharing") {
        Desktop::DesktopShareSheet::Works = value.get<bool>();
    } else if (name == "push") {
        Desktop::DesktopPush::Deliver(value.get<PushMessage>());
    } else if (name == "writeFault") {
        // Null disarms. "flush" is looked for before "nth", so an object with both only sets the
        // refusal of flushes. {"nth": 2} calls Arm(2, true), and a value with neither key throws
        // at at("nth").
        if (value.is_null())
            WriteFaults::Disarm();
        else if (value.contains("flush"))
            WriteFaults::RefuseFlushes(value.at("flush").get<bool>());
        else
            WriteFaults::Arm(value.at("nth").get<int>(), value.value("lasting", true));
    } else if (name == "settings") {
        for (const auto& [setting, changed] : value.items())
            Settings::Override(QString::fromStdString(setting), changed);
    } else {
        sandbox.Server().Switch(name, value);
    }
}

QDateTime ParseMoment(const QString& text)
{
    // Text without an offset is read as local time. Text that does not parse gives an invalid
    // moment and no exception, hence the test.
    QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    if (!moment.isValid())
        throw std::invalid_argument(text.toStdString() + " is not a time like 2025-03-03T14:37:10");
    return moment;
}

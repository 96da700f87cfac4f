/*
 * Checks which analytics services receive an event and with what value, and what a delivered push
 * message opens. Reports reads the sandbox's recorded events, so a service that turned an event
 * down simply does not appear in its list.
 */
#include "core/events/push_init.h"
#include "core/hub/game_center.h"
#include "core/ports/payments_port.h"
#include "core/server/server_events.h"
#include "platform/desktop/desktop_analytics.h"
#include "platform/desktop/desktop_push.h"
#include "platform/services/links.h"
#include "support/sandbox_test.h"

namespace {

using namespace Platform;
using testing::ElementsAre;
namespace GameEvents = Game::Events::GameEvents;

class GameEventsTest : public SandboxTest {
protected:
    GameEventsTest() { Desktop::InstallAnalytics(); }

    /// The services that got this name, each with its value.
    std::vector<std::string> Reports(const QString& name)
    {
        std::vector<std::string> reports;
        for (const Json& event : Events().Matching("analytics", {{"name", name}}))
            reports.push_back(event["service"].get<std::string>() + ' ' + event["value"].dump());
        return reports;
    }
};

TEST_F(GameEventsTest, ReachesTheServicesThatCanTakeTheEvent)
{
    GameCenter::Level = 7;
    ServerEvents::SendEvents(GA_EventType::App, "EARLY");
    // The value is the current level, a number for the first service and a string for the third.
    // The second takes part only after AnalyticsInit is shown.
    EXPECT_THAT(Reports("EARLY"), ElementsAre("first 7", R"(third "7")"));

    Show("AnalyticsInit {}");
    // An empty name reaches no service, 39 characters reach all three and 40 only the first, which
    // makes the 3 + 1 = 4 Story events counted below.
    for (const int length : {0, 39, 40})
        ServerEvents::SendEvents(GA_EventType::Story, QString(length, 'A'));
    EXPECT_THAT(Reports(""), ElementsAre());
    EXPECT_THAT(Reports(QString(39, 'A')), ElementsAre("first 7", R"(second "7")", R"(third "7")"));
    EXPECT_THAT(Reports(QString(40, 'A')), ElementsAre("first 7"));
    EXPECT_EQ(Events().Matching("analytics", {{"category", "Story"}}).size(), 4);
}

TEST_F(GameEventsTest, MarksDirectEventsInALevel)
{
    GameCenter::LevelPage = MenuPage::DailyGame_Level;
    ServerEvents::SendEvents(GA_EventType::Hint, "HINT");
    GameEvents::SendEventsUpper(GameEvents::EventType::Shop, "open");
    GameEvents::SendEvents(GameEvents::EventType::Booster, "USE");
    // Of the three, only the event sent through SendEventsUpper gains capitals and the suffix. Two
    // services report because AnalyticsInit is not shown.
    for (const char* name : {"HINT", "OPEN_IN_LEVEL", "USE"})
        EXPECT_EQ(Reports(name).size(), 2) << name;
}

TEST_F(GameEventsTest, ConvertsRevenueAndKeepsTheTokenOutOfTheLog)
{
    Show("AnalyticsInit {}");
    GameEvents::SendReveniue({.ProductName = "a", .Price = 49000}, 0, "TOKEN");
    GameEvents::SendReveniue({.ProductName = "b", .Price = 25000}, 0, "TOKEN");
    // The price is divided by 10000 for the first and third services and by 100 for the second.
    // The first gets whole numbers: 4.9 becomes 5 and 2.5 becomes 2. As 4.9 has no exact binary
    // form, only its beginning is compared.
    EXPECT_THAT(Reports("a"), ElementsAre("first 5", "second 490", testing::StartsWith("third 4.9")));
    EXPECT_THAT(Reports("b"), ElementsAre("first 2", "second 250", "third 2.5"));
    EXPECT_THAT(Events().Mentioning("log", "TOKEN"), ElementsAre());
}

TEST_F(GameEventsTest, APushNoticeOpensItsLink)
{
    // Static, because the member functions of a local struct cannot use the automatic variables
    // around it.
    static QStringList opened;
    struct Store : PaymentsPort {
        void OpenStorePage() override { opened.append("store"); }
    };
    struct Links : LinksPort {
        void Open(const QString& url) override { opened.append(url); }
    };
    Port<PaymentsPort>::Install<Store>();
    Port<LinksPort>::Install<Links>();
    Port<PushPort>::Install<Desktop::DesktopPush>();
    Show("PushInit {}");

    const PushMessage::Notice notice{"Title", "Body"};
    // Without a notice the link is ignored. The second message opens the store page in place of
    // its address, and the third sets OpenByReward although its reward is empty.
    Desktop::DesktopPush::Deliver({std::nullopt, {{"update_link", "https://silent.example"}}});
    Desktop::DesktopPush::Deliver({notice, {{"update_link", "https://a.example/ir.velmorinta.velmorinta"}}});
    Desktop::DesktopPush::Deliver({notice, {{"update_link", "https://b.example"}, {"game_reward", ""}}});
    EXPECT_EQ(opened, QStringList({"store", "https://b.example"}));
    EXPECT_TRUE(PushInit::OpenByReward);
}

} // namespace

/*
 * Drives the invitation client against the sandbox server and records what it reports. The
 * fixture's callbacks append to three lists, so the tests can check the order and number of
 * reports as well as their values. Requests are counted from the sandbox's event log.
 */
#include "meta/invitation/game_invite.h"
#include "platform/data/prefs.h"
#include "support/sandbox_test.h"

namespace {

using Game::Share::GameInvite;
using Result = GameInvite::InviteResult;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Invitations : public SandboxTest {
protected:
    Invitations()
    {
        Client.WaitCallback = [this](bool busy) { Busy.push_back(busy); };
        Client.InviteCallback = [this](Result result, const auto&) { Results.push_back(result); };
        Client.InviteByCodeCallback = [this](const auto& reply) { Accepted.push_back(reply.Success); };
    }

    std::vector<Json> Requests() { return Events().Mentioning("request", "invitedata.php"); }

    GameInvite& Client = *GameInvite::Instance();
    std::vector<bool> Busy;
    std::vector<Result> Results;
    std::vector<bool> Accepted;
};

TEST_F(Invitations, ACodeIsFetchedOnceKeptEncryptedAndEnteredByAFriend)
{
    Await(Client.Init());
    Await(Client.Init());
    const QString firstCode = GameInvite::GetCode().value();
    EXPECT_THAT(Requests(), SizeIs(1));
    EXPECT_THAT(Results, IsEmpty());
    EXPECT_FALSE(Platform::Prefs::GetString("GameInviteCode").contains(firstCode));

    // Without the stored code Init has to fetch again, which makes the second request. The entry
    // of ABC adds neither a request nor a reply to Accepted, whose two values come from firstCode:
    // taken once, then refused.
    Platform::Prefs::DeleteKey("GameInviteCode");
    Await(Client.Init());
    Await(Client.EnterCode("ABC"));
    EXPECT_THAT(Requests(), SizeIs(2));
    Await(Client.EnterCode(firstCode));
    Await(Client.EnterCode(firstCode));
    EXPECT_THAT(Accepted, ElementsAre(true, false));
}

TEST_F(Invitations, ACallDuringARequestIsDropped)
{
    // The first task is kept and not awaited yet, so the second call arrives while it is running.
    // A call that was queued instead of dropped would add another result and another true, false
    // pair.
    const Task<> first = Client.CheckCode();
    Client.CheckCode();
    Await(first);
    EXPECT_THAT(Results, ElementsAre(Result::Success));
    EXPECT_THAT(Busy, ElementsAre(true, false));
}

TEST_F(Invitations, NoFailureIsReportedAsASuccessOrLeavesTheClientBusy)
{
    const std::pair<Json, std::vector<Result>> cases[] = {
        {{{"mode", "reply"}, {"body", {{"Error", -1}, {"UserCode", "ABC"}}}}, {Result::Error}},
        {{{"mode", "reply"}, {"status", 500}, {"body", "Down"}}, {Result::Error}},
        {{{"mode", "empty"}}, {}},
        {{{"mode", "rubbish"}}, {}},
    };
    // An error reply or status 500 gives one Error, while an empty or garbled answer gives no
    // result at all.
    for (const auto& [fault, expected] : cases) {
        SCOPED_TRACE(fault.dump());
        Box.Server().Switch("fault", fault);
        Await(Client.CheckCode());
        // The exchange empties the list, so that every case is compared with its own results.
        EXPECT_EQ(std::exchange(Results, {}), expected);
        EXPECT_FALSE(Busy.back());
        EXPECT_FALSE(GameInvite::InProcess);
        EXPECT_FALSE(Platform::Prefs::HasKey("GameInviteCode"));
    }
}

} // namespace

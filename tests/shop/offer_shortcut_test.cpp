/*
 * Checks that the shortcut an offer places in a menu column stops updating its countdown while
 * hidden and is right again as soon as it is shown.
 */
#include "core/time/game_time.h"
#include "core/timers/time_watch.h"
#include "shop/offers/game_offer.h"
#include "support/sandbox_test.h"

namespace {

using Game::Payment::GameOffer;
using Game::Utility::TimeNow;

using OfferShortcut = SandboxTest;

TEST_F(OfferShortcut, KeepsItsCountdownTextWhileHiddenAndCatchesUpWhenShown)
{
    auto* offer = Show<GameOffer>("GameOfferView { name: 'Tuesday' }");
    QQuickItem* column = Show("Item {}");
    offer->CoppyMenuIcon(column);
    auto* face = column->findChild<QQuickItem*>("offer.shortcut.Tuesday");
    ASSERT_TRUE(face);
    offer->Time()->Setup(1, TimeNow() + 2h);

    face->parentItem()->setVisible(true);
    Wait(1s);
    const QString shown = face->property("text").toString();
    EXPECT_FALSE(shown.isEmpty());

    face->parentItem()->setVisible(false);
    Wait(3s);
    EXPECT_EQ(face->property("text").toString(), shown);

    face->parentItem()->setVisible(true);
    // Far less than a second passes, so the text has to be refreshed by the showing itself and not
    // by a next tick.
    Wait(20ms);
    EXPECT_EQ(face->property("text").toString(), offer->FinishCountdown().Text());
    // Without this, a countdown that had never moved would pass as well.
    EXPECT_NE(face->property("text").toString(), shown);
}

} // namespace

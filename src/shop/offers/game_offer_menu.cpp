/*
 * Carries a tap on an offer's shortcut to its panel or straight to the purchase, and picks the
 * motion of its icon.
 */
#include "shop/offers/game_offer_menu.h"

#include "core/utility/language.h"
#include "shop/offers/offer_products.h"

namespace Game::Payment {

void GameOfferMenu::Call(bool byUser) const
{
    if (!CanSelect())
        return;
    // Calls made by code open or buy just the same, but send no event from here.
    if (byUser)
        OfferProducts::SendEvents(OpenEvent());
    if (InShop())
        Offer()->Pay();
    else
        Offer()->Open();
}

void GameOfferMenu::Play(bool show)
{
    PopupShortcut::Play(show);
    // The server may name a motion that this version lacks.
    const QStringList known{"Move_0", "Move_1"};
    const QString& wanted = Offer()->Pack.Animation;
    Icon()->Play(known.contains(wanted) ? wanted : known.front());
}

void GameOfferScene::PersianAcive()
{
    Utility::SetPersian();
}

} // namespace Game::Payment

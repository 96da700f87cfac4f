#pragma once

#include "ui/currency/owed_coins.h"
#include "ui/effects/effect_piece.h"

/// Flies coins to a counter, above every window, which shows them as they land. What a coin carries shows at
/// once when its flight cannot start or is cut short.
class CoinFlights : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQmlComponent, Coin, coin)
    /// Lifted out of the scene for as long as that lasts, so that the coins show over the reward window.
    REFERENCE(QQuickItem, CoinsParent, coinsParent)

public:
    using Place = QPointer<QQuickItem>;

    struct Launch {
        Place From;
        /// Null for a coin that is only for show.
        std::unique_ptr<OwedCoins> Carried;
    };

    static inline Slot<CoinFlights> Core;

    // Each coin is as large as `size`.

    /// Half a second apart.
    static Task<> OneByOne(std::vector<Launch> coins, Place to, Place size);
    /// Two coins, of which the first carries the whole amount. Without an `effect`, the screen's counter flashes.
    static Task<> Reward(Place from, Place to, Place size, std::unique_ptr<OwedCoins> coins, Place effect);

private:
    struct Route {
        Place To;
        Place Size;
        Place Effect;
        /// How long each coin shows before it leaves and the next appears.
        Seconds Gap;
        bool SoundsEachCoin = false;
    };

    void OnCreated() override;
    void OnDestroy() override;

    Task<> Run(std::vector<Launch> launches, Route route);
    Task<> Fly(CoinPick* coin, Route route, std::unique_ptr<OwedCoins> carried, bool isFirst);
};

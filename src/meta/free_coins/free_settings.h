#pragma once

#include "platform/scene/properties.h"

#include <QQuickItem>

/// One row of the free-coins panel: an amount, and the button that earns it.
class FreeSettings : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class FreeName { VideoAd, LevelSave, Instagram };
    Q_ENUM(FreeName)

    PUBLISHED(FreeName, Name, name)
    PUBLISHED(int, Coin, coin)
    PUBLISHED(bool, CoinShown, coinShown)
    /// The amount of the doubled offer; 0 while there is none.
    PUBLISHED(int, DoubleCoins, doubleCoins)
    PUBLISHED(QString, Text, text)
    PUBLISHED(bool, ButtonShown, buttonShown, true)
    PUBLISHED(bool, Interactable, interactable)

public:
    void SetDouble(int number, bool active) { SetDoubleCoins(active ? number : 0); }
    /// Shows the button, and the amount too while it can be earned.
    void Offer(const QString& text, int coins, bool canEarn);
    /// Hides both while the row is being worked out.
    void Blank();

    Q_INVOKABLE void Call();
};

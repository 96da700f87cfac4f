#pragma once

#include "daily/word_guess/records/password_store.h"
#include "platform/scene/properties.h"

#include <QQuickItem>

namespace NewGame::DailyGame::Password {

/// One row of the list of friend games.
class FriendsList : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(QString, Name, name)
    PUBLISHED(QString, Code, code)
    /// How far the game has got.
    PUBLISHED(QString, Date, date)
    PUBLISHED(QString, ButtonText, buttonText)
    PUBLISHED(bool, IsOver, isOver)
    PUBLISHED(bool, IsLost, isLost)
    /// It is the player's own challenge.
    PUBLISHED(bool, OnlyShare, onlyShare)

public:
    void Init(const PasswordStore& slot);

    Q_INVOKABLE void Play() const;
    Q_INVOKABLE void Share() const;
};

} // namespace NewGame::DailyGame::Password

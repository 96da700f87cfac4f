#pragma once

#include "daily/word_guess/friends/friends_list.h"
#include "platform/scene/scene_component.h"

namespace NewGame::DailyGame::Password {

/// The list of friend games, and the total of their results.
class FriendsManager : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, Count, count)
    REFERENCE(QQuickItem, FriendsPanel, friendsPanel)
    /// The template of a row, and the column that holds the rows.
    REFERENCE(QQmlComponent, FriendsContent, friendsContent)
    REFERENCE(QQuickItem, Group, group)

public:
    /// Every finished friend game, deleted ones too.
    static inline PasswordStore FriendsStore;

    /// Adds the record's own form to its key's rule.
    static void Guard();
    static void LoadGame();
    static void SaveGame();

    Q_INVOKABLE void OpenFriendsList();
    // Each asks first.
    Q_INVOKABLE Task<> OnReport(QString name, QString code);
    Q_INVOKABLE Task<> OnDelete(QString name, QString code);

private:
    Task<> Setup();
    Task<> DeleteList(QString code);

    std::vector<FriendsList*> rows_;
};

} // namespace NewGame::DailyGame::Password

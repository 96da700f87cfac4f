#pragma once

#include "core/store/save_api.h"
#include "platform/scene/scene_component.h"

namespace NewGame::DailyGame::Password {

/// Introduces the word guess, friend games and the statistics, one with each load of the menu.
class DailyPasswordTutorial : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, FirstTutorial, firstTutorial)
    REFERENCE(QQuickItem, FriendsTutorial, friendsTutorial)
    REFERENCE(QQuickItem, StatsTutorial, statsTutorial)

public:
    enum Stage { NotBegun, FirstShown, GameStarted, FriendsShown, StatsShown };

    static inline WordGame::GameCenter::Store::Counter BeginTutorial{"PasswordTutorial"};

    /// Shows the first, second or third panel.
    void SetTutorial(int id);

private:
    void OnStart() override { Continue(); }

    Task<> Continue();
};

} // namespace NewGame::DailyGame::Password

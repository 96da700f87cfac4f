#pragma once

#include "platform/scene/scene_component.h"

namespace Game::Language {

/// The gate that sends the player to the Persian or the English content, asking where the store leaves it open.
class GameIphone : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    /// When set, it is shown instead of loading the Persian scene.
    Q_PROPERTY(QQuickItem* optionalEvent MEMBER optionalEvent_ FINAL)

    PUBLISHED(int, NormalSceneNumber, normalSceneNumber)
    PUBLISHED(int, EnglishSceneNumber, englishSceneNumber)
    /// The choice is on offer.
    PUBLISHED(bool, SelectLanguage, selectLanguage)

public:
    /// Whether Persian has been chosen, at this launch or an earlier one.
    static bool GetContnet();
    static void ContentSave();

    Q_INVOKABLE void PersianSelect();
    Q_INVOKABLE void EnglishSelect();

private:
    void OnCreated() override;
    void OnStart() override;
    Task<> GameContinue(bool persian);

    QQuickItem* optionalEvent_ = nullptr;
};

} // namespace Game::Language

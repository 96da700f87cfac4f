#pragma once

#include "core/hub/market_type.h"
#include "platform/scene/scene_component.h"
#include "ui/pages/page_fade.h"

/// Passes straight on to the language gate, until the terms gate stands before it.
class NextScene : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    void OnStart() override
    {
        Game::GameApp::App::SetType(Game::GameApp::BuildMarket::FromSettings().Type);
        PageFade::NextSceneMain();
    }
};

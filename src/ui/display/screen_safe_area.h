#pragma once

#include "platform/scene/scene_component.h"

namespace Game::GameProcess {

/// Works out the margins that every `SafeArea` keeps clear.
class ScreenSafeArea : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    // As in `SafeAreaSettings`.
    PUBLISHED(bool, DownSupport, downSupport, true)
    PUBLISHED(QPointF, MoreArea, moreArea)
    PUBLISHED(double, RatioArea, ratioArea)

private:
    void OnCreated() override;
};

} // namespace Game::GameProcess

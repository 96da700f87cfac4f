#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/label.h"

/// Copies one label's text into another when it starts, and with `IsUpdate` ever after.
class TextClone : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(Platform::Label, Input, input)
    REFERENCE(Platform::Label, Output, output)
    PUBLISHED(bool, IsUpdate, isUpdate)

public:
    Q_INVOKABLE void Setup()
    {
        if (Input() && Output())
            Output()->SetText(Input()->Text());
    }

private:
    void OnStart() override { Setup(); }

    void OnFrame() override
    {
        if (IsUpdate())
            Setup();
    }
};

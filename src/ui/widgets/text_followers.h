#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/label.h"

/// Lays something out again whenever a label's text changes, and only then.
class TextFollower : public SceneComponent {
    Q_OBJECT
    QML_ANONYMOUS

    REFERENCE(Platform::Label, Text, label)

private:
    void OnFrame() override;
    virtual void Follow(double textWidth) = 0;

    QString lastEdit_;
};

/// Keeps an icon just past the end of a label's text. The icon's x is counted from its parent's origin.
class TextMaterial : public TextFollower {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Icon, icon)
    /// Puts the icon on the other side of centred text.
    PUBLISHED(bool, Invert, invert)
    PUBLISHED(double, Offset, offset)

private:
    void Follow(double textWidth) override;
};

/// Keeps a coin label as wide as its text, and a companion right after it.
class CoinsText : public TextFollower {
    Q_OBJECT
    QML_ELEMENT

    REFERENCE(QQuickItem, Root, companion)
    /// The added width, and the label's height, which is also the companion's y.
    PUBLISHED(QPointF, Offset, offset)

private:
    void Follow(double textWidth) override;
};

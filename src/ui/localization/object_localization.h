#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/label.h"
#include "ui/localization/font_assets.h"

#include <QQmlListProperty>

namespace Game::Localization {

/// A label that `ObjectLocalization` fills.
class LocalObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// When set, its text is the replacement.
    Q_PROPERTY(Platform::Label* replaceTextUI MEMBER ReplaceTextUI FINAL)

    REFERENCE(Platform::Label, TextUI, textUI)
    /// The table's row; -1 for the one after the previous entry's.
    PUBLISHED(int, ElementId, elementId, -1)
    PUBLISHED(bool, Outline, outline)
    /// Families that go before the font set's.
    PUBLISHED(QStringList, PersianFont, persianFont)
    PUBLISHED(QStringList, EnglishFont, englishFont)
    /// A placeholder in the text, and what stands in for it.
    PUBLISHED(QString, Code, code)
    PUBLISHED(QString, Replace, replace)

public:
    void Write(QString text) const;

    Platform::Label* ReplaceTextUI = nullptr;
};

/// Writes the rows of a table into labels each time it is shown.
class ObjectLocalization : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<Game::Localization::LocalObject> localObjects READ LocalObjects FINAL)

    /// The table's name.
    PUBLISHED(QString, Table, localization)

private:
    QQmlListProperty<LocalObject> LocalObjects() { return {this, &entries_}; }
    void OnEnable() override { Apply(); }
    Task<> Apply();

    QList<LocalObject*> entries_;
};

namespace Font {

/// Put inside a label or a text field, it gives that the font of the current language, once.
class ObjectFont : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(bool, Outline, outline, true)
    /// Families that go before the font set's.
    PUBLISHED(QStringList, PersianFont, persianFont)
    PUBLISHED(QStringList, EnglishFont, englishFont)

private:
    void OnStart() override { Apply(); }
    Task<> Apply();
};

} // namespace Font
} // namespace Game::Localization

#pragma once

#include "platform/data/json.h"

#include <QStringList>

class QQuickItem;

namespace Game::Localization::Font {

enum class FontMode { Normal, Outline };

/// One cut of a font. Without families it stands for no font.
struct Face {
    QStringList Families{};
    bool Bold = false;
    /// The colour of the border round the letters; empty for none.
    QString Outline{};

    JSON_RECORD(Face, Families, Bold, Outline)
};

/// A label's own fonts, which go before the set's.
struct FontObjects {
    Face Persian{};
    Face English{};

    /// By the direction of the current language.
    const Face& Get() const;
};

/// The font set.
struct Assets {
    struct Family {
        Face Normal;
        Face Outline;

        JSON_RECORD(Family, Normal, Outline)
    };

    /// The game's own, from "tables/fonts".
    static Assets Load();

    void Install() const;
    const Face& GetFont(FontMode mode) const;
    /// `target` is a label or a text field.
    void SetFont(QQuickItem* target, FontMode mode, const FontObjects& custom = {}) const;

    Family Persian;
    Family English;

    JSON_RECORD(Assets, Persian, English)
};

namespace Select {

inline std::optional<Assets> Main;

bool IsAccess();

} // namespace Select
} // namespace Game::Localization::Font

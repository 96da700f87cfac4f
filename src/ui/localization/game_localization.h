#pragma once

#include "platform/data/json.h"
#include "platform/widgets/sprites.h"

namespace Game::Localization {

/// A table of texts, and one picture, in Persian and English. A lookup that finds nothing gives the empty result.
struct GameLocalization {
    enum class Language { Persian, English, Arabic, Germany };
    /// `Tile` is a title.
    enum class Type { Tile, Text, ButtonVerify, ButtonCancel, Input, Sprite, ButtonVerify2, ButtonClose, AnyText };
    enum class RowType { ByElement, ByOnlyAnyTextType };

    struct Assets {
        QString EnglishText;
        QString PersianText;
        GameLocalization::Type Type = GameLocalization::Type::Tile;

        JSON_RECORD(Assets, EnglishText, PersianText, Type)
    };

    struct SpriteAssets {
        ::Sprite PersianContent;
        ::Sprite EnglishContent;

        JSON_RECORD(SpriteAssets, PersianContent, EnglishContent)
    };

    struct ResultAsset {
        QString Text{};
        ::Sprite Sprite{};
    };

    /// From "tables/localization/".
    static GameLocalization Load(const QString& name);

    /// Counts among the rows of that type.
    ResultAsset Get(Type type, int orderId = 0) const;
    ResultAsset Row(int elementId, RowType rows) const;
    /// The picture.
    ResultAsset Row() const;
    int Count() const { return static_cast<int>(CONTENT_TEXT.size()); }
    bool Exist(int elementId) const { return elementId >= 0 && elementId < Count(); }

    std::vector<Assets> CONTENT_TEXT;
    SpriteAssets CONTENT_SPRITE;

    JSON_RECORD(GameLocalization, CONTENT_TEXT, CONTENT_SPRITE)
};

/// The language of the tables and fonts.
namespace Select {

inline GameLocalization::Language Language = GameLocalization::Language::Persian;

GameLocalization::Language Get();
void Set(GameLocalization::Language language);
bool IsRTL();

} // namespace Select
} // namespace Game::Localization

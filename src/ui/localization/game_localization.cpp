/*
 * Looks up texts and a picture in a loaded table and returns the variant for the shared current
 * language. Text lookups first narrow the rows by type where asked, then index what is left, so
 * the same index can mean different rows in different lookups.
 */
#include "ui/localization/game_localization.h"

#include "platform/data/resources.h"
#include "platform/device/log.h"

namespace Game::Localization {
namespace {

using Language = GameLocalization::Language;
using Rows = std::vector<GameLocalization::Assets>;

QString InCurrentLanguage(const QString& persian, const QString& english)
{
    // The tables hold two languages, so Arabic and Germany yield an empty string.
    return Select::Language == Language::Persian   ? persian
           : Select::Language == Language::English ? english
                                                   : QString();
}

Rows OfType(Rows rows, GameLocalization::Type type)
{
    // Works on a copy, so the table keeps its rows, and the survivors stay in table order.
    std::erase_if(rows, [type](const auto& row) { return row.Type != type; });
    return rows;
}

GameLocalization::ResultAsset TextAt(const Rows& rows, int index)
{
    // Negative and too large indices both give the empty result, so callers need no check of their
    // own.
    if (index < 0 || index >= std::ssize(rows))
        return {};
    return {.Text = InCurrentLanguage(rows[index].PersianText, rows[index].EnglishText)};
}

} // namespace

GameLocalization GameLocalization::Load(const QString& name)
{
    return Platform::Resources::Table<GameLocalization>("localization/" + name);
}

GameLocalization::ResultAsset GameLocalization::Get(Type type, int orderId) const
{
    if (type == Type::Sprite)
        return Row();
    // With rows of types Tile, Text, Tile, asking for Tile 1 finds the third row of the table.
    const Rows rows = OfType(CONTENT_TEXT, type);
    // Neither a type without rows nor a negative index is logged.
    if (!rows.empty() && orderId >= std::ssize(rows))
        Platform::Log::Info(QString("No Finded OrderId = %1").arg(orderId));
    return TextAt(rows, orderId);
}

GameLocalization::ResultAsset GameLocalization::Row(int elementId, RowType rows) const
{
    return TextAt(rows == RowType::ByElement ? CONTENT_TEXT : OfType(CONTENT_TEXT, Type::AnyText), elementId);
}

GameLocalization::ResultAsset GameLocalization::Row() const
{
    return {.Sprite = InCurrentLanguage(CONTENT_SPRITE.PersianContent, CONTENT_SPRITE.EnglishContent)};
}

GameLocalization::Language Select::Get()
{
    return Language;
}

void Select::Set(GameLocalization::Language language)
{
    // Indexed by the enum's value, so the names must keep its order and grow with it.
    static const QStringList names{"Persian", "English", "Arabic", "Germany"};
    Language = language;
    Platform::Log::Info(QString("Set %1 Language!").arg(names[static_cast<int>(language)]));
}

bool Select::IsRTL()
{
    return Language == GameLocalization::Language::Persian || Language == GameLocalization::Language::Arabic;
}

} // namespace Game::Localization

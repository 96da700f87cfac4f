/*
 * Fills labels with table texts and gives labels or text fields their fonts. Both tasks wait for
 * the font set to be installed, because they dereference the shared selection without a check.
 */
#include "ui/localization/object_localization.h"

#include "ui/localization/game_localization.h"

namespace Game::Localization {
namespace {

Font::FontMode ModeOf(bool isOutline)
{
    return isOutline ? Font::FontMode::Outline : Font::FontMode::Normal;
}

} // namespace

void LocalObject::Write(QString text) const
{
    // Replacing an empty placeholder would insert the replacement between all the letters, hence
    // the check.
    if (!Code().isEmpty())
        text.replace(Code(), ReplaceTextUI ? ReplaceTextUI->Text() : Replace());
    TextUI()->SetText(text);
    // These faces carry families only; where the list is empty, the set's own face is used.
    Font::Select::Main->SetFont(TextUI(), ModeOf(Outline()), {{PersianFont()}, {EnglishFont()}});
}

Task<> ObjectLocalization::Apply()
{
    if (Table().isEmpty())
        co_return;
    co_await WaitUntil(Font::Select::IsAccess);

    const auto table = GameLocalization::Load(Table());
    for (int row = 0; const LocalObject* entry : std::as_const(entries_)) {
        // An explicit row also moves the count: entries with ids -1, 5, -1 get rows 0, 5 and 6. A
        // row past the end blanks its label.
        if (entry->ElementId() >= 0)
            row = entry->ElementId();
        entry->Write(table.Row(row++, GameLocalization::RowType::ByElement).Text);
    }
}

Task<> Font::ObjectFont::Apply()
{
    co_await WaitUntil(Font::Select::IsAccess);

    const FontObjects custom{{PersianFont()}, {EnglishFont()}};
    const bool isPersian = Localization::Select::Language == GameLocalization::Language::Persian;
    // A label is designed in Persian, so its own font is the Persian choice.
    if (isPersian && PersianFont().empty() && qobject_cast<Platform::Label*>(parentItem()))
        co_return;
    Font::Select::Main->SetFont(parentItem(), ModeOf(Outline()), custom);
}

} // namespace Game::Localization

/*
 * Chooses the font face for a label or text field from the installed set, unless the caller's own
 * fonts name some families. The set has to be loaded and then installed before others can reach it
 * through the shared selection.
 */
#include "ui/localization/font_assets.h"

#include "platform/data/resources.h"
#include "platform/widgets/label.h"
#include "ui/localization/game_localization.h"

namespace Game::Localization::Font {

const Face& FontObjects::Get() const
{
    return Localization::Select::IsRTL() ? Persian : English;
}

Assets Assets::Load()
{
    return Platform::Resources::Table<Assets>("fonts");
}

void Assets::Install() const
{
    Select::Main = *this;
}

const Face& Assets::GetFont(FontMode mode) const
{
    // Only Persian itself picks the Persian family; the other languages use the English one.
    const Family& family =
        Localization::Select::Language == GameLocalization::Language::Persian ? Persian : English;
    return mode == FontMode::Outline ? family.Outline : family.Normal;
}

void Assets::SetFont(QQuickItem* target, FontMode mode, const FontObjects& custom) const
{
    // A custom face replaces the set's as a whole, so its boldness and outline apply too, even
    // when left at their defaults.
    const Face& face = custom.Get().Families.isEmpty() ? GetFont(mode) : custom.Get();
    if (auto* label = qobject_cast<Platform::Label*>(target)) {
        label->SetFamilies(face.Families);
        label->SetBold(face.Bold);
        label->SetOutlineColor(face.Outline.isEmpty() ? QColor(Qt::transparent) : QColor(face.Outline));
    } else if (target) {
        // An item that is not a label receives the families alone, without boldness or outline.
        target->setProperty("families", face.Families);
    }
}

bool Select::IsAccess()
{
    return Main.has_value();
}

} // namespace Game::Localization::Font

/*
 * Fills one row of the antiques list and passes a Read call on to the story reader of
 * AntiquesScript::Core.
 */
#include "meta/antiques/antiques_list.h"

#include "meta/antiques/antiques_script.h"

void AntiquesList::Set(int id, const QString& title, const QString& icon, int unlockLevel)
{
    SetId(id);
    SetTitle(title);
    SetIcon(icon);
    // Zero counts as locked too; only a negative level unlocks the row.
    SetLocked(unlockLevel >= 0);
    SetLevel("پس از مرحلهٔ " + QString::number(unlockLevel) + " باز می\u200Cشود");
    SetStorySeason(QString("داستان فصل %1").arg(id));
}

void AntiquesList::Read() const
{
    if (AntiquesScript::Core)
        AntiquesScript::Core->Story()->OnReadStory(Id());
}

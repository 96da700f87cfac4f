/*
 * Decides whether a saved level can be resumed, and trims it to the answers at hand.
 */
#include "play/store/content_store.h"

std::optional<ContentStore> ResumeRecord(ContentStore stored, int level, const QStringList& replies)
{
    if (stored.Level <= 0 || stored.Level != level || stored.ID <= 0 || stored.Rows.empty())
        return std::nullopt;

    stored.Keys.clear();
    stored.Rows.resize(replies.size());
    for (int row = 0; row < replies.size(); ++row) {
        // A saved word of 4 characters for a 5-letter answer is dropped, while the row's other
        // marks stay.
        if (stored.Rows[row].Word.size() != replies[row].size())
            stored.Rows[row].Word.clear();
    }
    if (stored.Box < 0 || stored.Box >= replies.size())
        stored.Box = -1;
    return stored;
}

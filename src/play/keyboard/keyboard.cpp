/*
 * Builds a started key for each character of the layout, in the layout's order, and finds a key by
 * its letter, where the first match wins.
 */
#include "play/keyboard/keyboard.h"

#include "platform/scene/items.h"

void Keyboard::Init(const QString& layout)
{
    SetKeyCount(static_cast<int>(layout.size()));
    for (int index = 0; index < layout.size(); ++index) {
        const QVariantMap properties{{"index", index}, {"keyCode", QString(layout[index])}};
        keys_.push_back(Instantiate<LetterKey>(KeyTemplate(), this, properties));
        keys_.back()->Startup();
    }
}

LetterKey* Keyboard::Find(const QString& keyCode) const
{
    const auto key = std::ranges::find(keys_, keyCode, &LetterKey::KeyCode);
    return key != keys_.end() ? *key : nullptr;
}

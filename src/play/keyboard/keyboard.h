#pragma once

#include "play/keyboard/letter_key.h"

/// The on-screen keyboard: a key for each character of a layout.
class Keyboard : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

    PUBLISHED(int, KeyCount, keyCount)
    REFERENCE(QQmlComponent, KeyTemplate, keyTemplate)

public:
    /// Makes the keys, all of them started. Once.
    void Init(const QString& layout);

    const std::vector<LetterKey*>& Key() const { return keys_; }
    /// Null when no key has this letter.
    LetterKey* Find(const QString& keyCode) const;

private:
    std::vector<LetterKey*> keys_;
};

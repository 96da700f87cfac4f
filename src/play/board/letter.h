#pragma once

#include "platform/scene/scene_component.h"
#include "platform/widgets/animator.h"
#include "play/content/level_records.h"
#include "play/effects/effect_cell.h"

#include <QColor>

/// One cell of a clue row.
class Letter : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    /// The looks of the cell's box. The last three are the word guess's verdicts.
    enum Box { Normal, Select, Wrong, Verify, Confirmed, GuessAbsent, GuessElsewhere, GuessCorrect };
    Q_ENUM(Box)

    PUBLISHED(int, Row, row)
    PUBLISHED(int, Id, cell)
    /// The expected letter; empty for a cell past the answer.
    PUBLISHED(QString, Write, write)
    /// The letter in the cell, typed or revealed.
    PUBLISHED(QString, Type, type)
    /// The expected letter is revealed.
    PUBLISHED(bool, Active, active)
    /// The cell lies past the answer.
    PUBLISHED(bool, Blocked, blocked)

    PUBLISHED(Box, Look, look, Normal)
    PUBLISHED(QColor, TextColor, textColor)
    PUBLISHED(QColor, ShadowColor, shadowColor, Qt::transparent)
    /// False while an effect is bringing the letter in.
    PUBLISHED(bool, LetterVisible, letterVisible, true)
    /// The row's number; 0 for none.
    PUBLISHED(int, Number, number)
    /// The picture that marks the kind of the clue's medium; empty for none.
    PUBLISHED(QString, MediumIcon, mediumIcon)

    REFERENCE(Animator, Animation, animation)
    /// The two markers. An effect may hide one for a while without taking it off the cell.
    REFERENCE(QQuickItem, Coins, coins)
    REFERENCE(QQuickItem, Chest, chest)
    /// Has the state "ChestActive".
    REFERENCE(Animator, ChestAnimation, chestAnimation)

public:
    bool Null() const { return Type().isEmpty(); }
    bool Empty() const { return !Active() && Null(); }
    bool Compare() const { return Type() == Write(); }
    /// A cell of the answer that is still to be revealed.
    bool IsHidden() const { return !Active() && !Blocked(); }
    bool IsCoins() const { return isCoins_; }
    bool IsChest() const { return isChest_; }

    /// The player tapped the cell.
    Q_INVOKABLE void Call();

    /// Reveals the letter, which collects the cell's coin, or empties the cell.
    void Show(bool isShow);
    /// Reveals the letter and notes that in the level's record.
    void Confirm(bool isEffect);
    /// Removes a typed letter.
    void Restory();

    void SetMedium(AssetType type);
    /// Puts a coin on the cell, or takes it off without reward.
    void SetCoins(bool isCoins);
    void SetChest(bool isChest);

    /// Plays "LetterBlock_Confirm", "LetterBlock_Wrong" or "LetterBlock_Startup2", with `effect` under sparkles.
    void PlayEffect(const QString& name, bool effect);
    void SetColor(const QColor& text, const QColor& shadow);
    void MainColor();
    void ConfirmColor();

    EffectCell AsEffectCell();

signals:
    void sparkled();

private:
    Task<> CollectCoin();

    bool isCoins_ = false;
    bool isChest_ = false;
};

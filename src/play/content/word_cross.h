#pragma once

#include "platform/scene/scene_component.h"
#include "play/content/equal_letter.h"
#include "play/content/level_records.h"

/// The content of the open level, whichever mode it came from. Rows count from 0.
class WordCross : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<WordCross> Core;

    /// The keyboard's layout, a character for each key; empty when it is missing.
    static QString Keys();

    // Each loader answers whether there is now a level that can be played.
    /// `chapter` counts from 1, and `index` from 0 within it.
    bool Init(int chapter, int index);
    bool DailyGameInit();
    bool DailyPasswordInit();
    bool InitDone() const { return !replies_.isEmpty(); }

    int Rows() const { return static_cast<int>(replies_.size()); }
    /// The length of the longest answer.
    int GetLength() const;
    QString Question(int row) const { return level_.Question.at(row).Text; }
    QString GetAsset(int row) const { return level_.Question.at(row).Asset; }
    AssetType Asset(int row) const;
    bool PhotoBool(int row) const { return !GetAsset(row).isEmpty(); }
    /// The answer as it is typed.
    QString Reply(int row) const { return replies_.value(row); }
    const QStringList& Replies() const { return replies_; }
    QString OrginalReply(int row) const { return QString(level_.Question.at(row).Reply).remove(u' '); }
    /// The letters for the victory panel; none in a daily mode.
    QStringList GetCollect() const;

    /// Chooses, on a worker, the letters that this solved row hands to the open ones.
    Task<std::vector<EqualLetter>> PickEqualThread(int row);

    /// Which rows are solved, as the board last told.
    std::vector<bool> QuestionCompletion;
    bool BestChenceForMaxEqual = false;
    bool NoChanceForEqual = false;

private:
    void OnCreated() override { Core = this; }

    bool Open(CrossLevel level);

    CrossLevel level_;
    QStringList replies_;
};

#pragma once

#include "platform/scene/scene_component.h"
#include "play/store/content_store.h"

/// Keeps the level that the player is solving: one record for each game mode, and for each friend game.
///
/// Only `SaveAll` writes; the other changes are made in memory.
class GameStore : public SceneComponent {
    Q_OBJECT
    QML_ELEMENT

public:
    static inline Slot<GameStore> Core;

    /// The key of the current mode's record.
    static QString StoreName();
    static void DeleteLevel();
    static void DeleteStoryQuestionsLevels();
    /// Deletes the record of a friend game, or for 0 that of the day's word.
    static void DeleteWordGuess(int gameId);
    /// Adds the boards' own form to their keys' rule.
    static void Guard();

    /// Resumes this level's record, or starts a fresh one.
    void Setup(int level, const QStringList& replies);
    const ContentStore& Store() const { return store_; }
    bool IsSetup() const { return isSetup_; }
    /// The level was resumed.
    bool IsLoad() const { return isLoad_; }

    /// Notes a revealed letter, and whether its row carries ring coins.
    void Save(int row, int cell, QChar letter, bool isRing);
    /// Notes that the erase hint was used on the row.
    void Erase(int row) { store_.Rows.at(row).Erase = true; }
    void Box(int row) { store_.Box = row; }
    void FilledKeys(const QString& keys) { store_.FilledKeys = keys; }

    /// Sets the record's `Keys`, once it is set up.
    Task<> Save(QString keys);
    Task<> SaveAll();
    /// Ends, with true, once the record is set up.
    Task<bool> IsProcess();
    /// Deletes the record of a finished level. Effects still under way cannot bring it back.
    void Close();

private:
    void OnCreated() override { Core = this; }

    ContentStore store_;
    QStringList replies_;
    QString key_;
    bool isSetup_ = false;
    bool isLoad_ = false;
    bool isClosed_ = false;
};

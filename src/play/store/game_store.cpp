/*
 * Holds the record of the level being played and writes it under a key that depends on the game
 * mode. Setup loads the record, checks it through ResumeRecord and must come first: the saving
 * tasks wait for it, while the plain setters change store_ directly. Those changes reach storage
 * with the next SaveAll. Close deletes the record and stops later writes.
 */
#include "play/store/game_store.h"

#include "core/hub/game_center.h"
#include "core/store/game_profile.h"
#include "platform/device/port.h"
#include "play/ports/word_guess_port.h"

using NewGame::DailyGame::GameMode;

namespace {

constexpr auto StoryKey = "GameLevel";
constexpr auto CalendarKey = "DailyGameLevel";

QString WordGuessKey(int gameId)
{
    // Game 12 has the key "DailyPassword12"; 0 gives the bare name.
    return "DailyPassword" + (gameId > 0 ? QString::number(gameId) : QString());
}

} // namespace

void GameStore::Guard()
{
    for (const char* pattern : {StoryKey, CalendarKey, R"(DailyPassword\d*)"})
        Game::Store::GameProfile::GuardRecord(pattern, &FromJsonAsWritten<ContentStore>);
}

QString GameStore::StoreName()
{
    switch (GameCenter::GameMode) {
    case GameMode::DailyGame: return CalendarKey;
    case GameMode::DailyPassword: return WordGuessKey(Port<WordGuessPort>()->GameId());
    case GameMode::Normal: break;
    }
    return StoryKey;
}

void GameStore::DeleteLevel()
{
    GameCenter::Store::DeleteKey(StoreName());
}

void GameStore::DeleteStoryQuestionsLevels()
{
    GameCenter::Store::DeleteKey(StoryKey);
}

void GameStore::DeleteWordGuess(int gameId)
{
    GameCenter::Store::DeleteKey(WordGuessKey(gameId));
}

void GameStore::Setup(int level, const QStringList& replies)
{
    // Fixed here, so later saves go to the same record even if the mode changes.
    key_ = StoreName();
    replies_ = replies;

    const auto stored =
        FromJsonAsWritten<ContentStore>(GameCenter::Store::LoadGame(key_, QString())).value_or(ContentStore());
    const std::optional resumed = ResumeRecord(stored, level, replies);
    isLoad_ = resumed.has_value();
    if (resumed) {
        store_ = *resumed;
    } else {
        // A record that is not resumed still lends its identity and the keys that the word guess marked.
        store_.ID = stored.ID;
        store_.FilledKeys = stored.FilledKeys;
        store_.Level = level;
        store_.Rows.resize(replies.size());
    }
    isSetup_ = true;
}

void GameStore::Save(int row, int cell, QChar letter, bool isRing)
{
    WordStore& stored = store_.Rows.at(row);
    // The first letter in a row creates its word: u at cell 2 of a five-letter answer gives
    // "--u--".
    if (stored.Word.isEmpty())
        stored.Word.fill(WordStore::Hidden, replies_[row].size());
    stored.Word[cell] = letter;
    stored.Coin = isRing;
}

Task<bool> GameStore::IsProcess()
{
    co_await WaitUntil([this] { return isSetup_; });
    co_return true;
}

Task<> GameStore::Save(QString keys)
{
    co_await IsProcess();
    store_.Keys = keys;
}

Task<> GameStore::SaveAll()
{
    co_await IsProcess();
    // Looked at after the wait, so that a save held up until now still sees a closed record.
    if (isClosed_)
        co_return;
    // A fresh record has ID 0 and draws one here; the drawn numbers start at 100,000, so later
    // saves keep it.
    if (store_.ID <= 9999)
        store_.ID = Platform::Random::Below(100'000, 99'999'999);
    GameCenter::Store::SaveGame(key_, ToJson(store_));
}

void GameStore::Close()
{
    isClosed_ = true;
    GameCenter::Store::DeleteKey(key_);
}

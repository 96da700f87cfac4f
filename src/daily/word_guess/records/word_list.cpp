/*
 * Keeps the dictionary as one set for the whole run, which Load fills on a worker and Contains
 * looks words up in.
 */
#include "daily/word_guess/records/word_list.h"

#include "platform/data/resources.h"
#include "platform/device/log.h"
#include "platform/time/worker.h"
#include "play/content/answers.h"

#include <QSet>

namespace NewGame::DailyGame::Password::WordList {
namespace {

QSet<QString> words;

QSet<QString> Read()
{
    QString text = NormaliseReply(Platform::Resources::Text("VelmorintaDictionary3").value_or(QString()));
    // With \r made \n and empty parts skipped, a \r\n line end leaves no empty word.
    const QStringList lines = text.replace(u'\r', u'\n').split(u'\n', Qt::SkipEmptyParts);
    return {lines.begin(), lines.end()};
}

} // namespace

Task<bool> Load()
{
    // A failed read leaves the set empty, so the next Load tries again.
    if (words.isEmpty())
        words = co_await RunWorker(&Read);
    if (words.isEmpty())
        Platform::Log::Error("Dictionary is empty!");
    co_return !words.isEmpty();
}

bool Contains(const QString& word)
{
    return words.contains(word);
}

} // namespace NewGame::DailyGame::Password::WordList

/*
 * Prepares answers for the board, checks that a level can be played and judges what was typed.
 * Lengths are measured after NormaliseReply, so spaces in an answer take up no cells.
 */
#include "play/content/answers.h"

QString NormaliseReply(QString reply)
{
    return reply.remove(u' ').replace(u'آ', u'ا').replace(u'ئ', u'ی');
}

AssetType AssetTypeOf(const QString& assetName)
{
    const QString name = assetName.toLower();
    // The first match decides, so a name with both "pic" and "sound" in it is a PHOTO.
    if (name.contains("photo") || name.contains("pic"))
        return AssetType::PHOTO;
    if (name.contains("video"))
        return AssetType::VIDEO;
    return name.contains("sound") ? AssetType::SOUND : AssetType::NONE;
}

int RowWidth(const CrossLevel& level)
{
    qsizetype width = 0;
    for (const Questions& question : level.Question)
        width = std::max(width, NormaliseReply(question.Reply).size());
    return static_cast<int>(width);
}

bool IsPlayable(const CrossLevel& level)
{
    // Far beyond any real puzzle; a downloaded one of any size would stall the game while its cells are made.
    constexpr int MostRows = 50;
    constexpr int LongestAnswer = 40;

    if (std::ssize(level.Question) > MostRows || RowWidth(level) > LongestAnswer)
        return false;
    const auto lacksAnswer = [](const Questions& question) { return NormaliseReply(question.Reply).isEmpty(); };
    // none_of is true for a level without questions, hence the separate check. An answer of spaces
    // alone counts as missing.
    return !level.Question.empty() && std::ranges::none_of(level.Question, lacksAnswer);
}

Verdict Judge(const QString& typed, const QString& answer)
{
    constexpr int ShortestForHalf = 5;

    if (typed == answer)
        return Verdict::Right;
    // The division rounds down: an answer of 7 letters needs its first 5 right, one of 5 its first
    // 4.
    const qsizetype neededHead = answer.size() * 4 / 5;
    const bool isNear = answer.size() >= ShortestForHalf && typed.startsWith(answer.first(neededHead));
    return isNear ? Verdict::Half : Verdict::Wrong;
}

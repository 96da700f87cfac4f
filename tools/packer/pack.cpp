#include "packer/pack.h"

#include "core/security/cipher.h"
#include "packer/checks/inspection.h"
#include "packer/files.h"
#include "packer/job.h"
#include "packer/picture.h"
#include "packer/word_list.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace Packer {
namespace {

QByteArray Protect(const QByteArray& plain, const QString& settings)
{
    using namespace Game::Utility::Security;
    const auto keys = KeyMaterial::Derive(TextAt(ReadJson(settings), "ApplicationSecret"));
    const auto bytes = Encipher(Cipher::AesCbc, keys.AesKey.toUtf8(), keys.AesIV.toUtf8(), plain);
    if (!bytes)
        throw std::runtime_error("the setting ApplicationSecret must be 32 ASCII characters");
    return *bytes;
}

Job FileJob(const Sources& sources, const QString& file)
{
    static const QRegularExpression Picture(R"(^(.+\.(jpg|png))\.svg$)");
    static const QRegularExpression Protected("^game/(LEVELS/Chapter_|GAMESTORY/|BOOKSTORY/)");

    const QString path = sources.Content.filePath(file);
    if (const auto picture = Picture.match(file); picture.hasMatch())
        return {picture.captured(1), {path}, [=] { return RenderPicture(path, picture.captured(2)); }};
    if (Protected.match(file).hasMatch())
        return {file, {path, sources.Settings}, [=] { return Protect(ReadFile(path), sources.Settings); }};
    return {file, {path}, [=] { return ReadFile(path); }};
}

Job WordListJob(const Sources& sources)
{
    const QString keyboard = sources.Content.filePath("game/PersianWords_Keyboard.txt");
    QStringList pools{sources.Content.filePath("server/pools/words.json"),
                      sources.Content.filePath("server/pools/challenges.json")};
    pools.removeIf([](const QString& pool) { return !QFile::exists(pool); });

    return {"game/VelmorintaDictionary3.txt", pools + QStringList{keyboard, sources.Dictionary}, [=] {
                QStringList words = QString::fromUtf8(ReadFile(sources.Dictionary)).split(u'\n');
                for (const QString& pool : pools)
                    for (const Json& entry : ReadJson(pool))
                        words.append(TextAt(entry, "Reply"));
                return BuildWordList(words, QString::fromUtf8(ReadFile(keyboard)).trimmed());
            }};
}

std::vector<Job> Plan(const Sources& sources)
{
    std::vector<Job> jobs{WordListJob(sources)};
    for (const QString& file : ListFiles(sources.Content))
        jobs.push_back(FileJob(sources, file));
    // A new packer may make any file differently.
    for (Job& job : jobs)
        job.Inputs.append(QCoreApplication::applicationFilePath());
    return jobs;
}

} // namespace

QStringList Pack(const Sources& sources, const QDir& output)
{
    const QStringList failures = Run(Plan(sources), output);
    Inspection inspection(sources.Content, ListFiles(output));
    for (const auto check : {CheckCampaign, CheckStories, CheckDailyPools, CheckHalfSpaces})
        check(inspection);
    return failures + inspection.Findings();
}

} // namespace Packer

/*
 * Gathers the findings of the checks and gives them their files. Sources are read from the content
 * folder, while assets are looked up among the packed files.
 */
#include "packer/checks/inspection.h"

namespace Packer {

Inspection::Inspection(const QDir& content, const QStringList& packed)
    : content_(content), sources_(ListFiles(content))
{
    // Only the last extension goes: "a/b.png" is kept as "a/b". Without a dot, left(-1) keeps the
    // whole path.
    for (const QString& file : packed)
        assets_.insert(file.left(file.lastIndexOf(u'.')));
}

void Inspection::Require(bool holds, const QString& place, const QString& problem)
{
    if (!holds)
        findings_.append(place + ": " + problem);
}

void Inspection::RequireAsset(const QString& path, const QString& place)
{
    Require(HasAsset(path), place, "missing asset " + path);
}

void Inspection::WithText(const QString& file, const std::function<void(const QString&)>& check)
try {
    // The catch below covers `check` too, so a missing key or a wrong type inside a check becomes
    // a finding for this file. The rest of that check is skipped, but its earlier findings stay.
    check(QString::fromUtf8(ReadFile(content_.filePath(file))).trimmed());
} catch (const std::exception& error) {
    Require(false, file, QString::fromUtf8(error.what()));
}

void Inspection::WithJson(const QString& file, const std::function<void(const Json&)>& check)
{
    // Parsed inside the callback, so that malformed JSON is caught by WithText.
    WithText(file, [&](const QString& text) { check(Json::parse(text.toStdString())); });
}

QStringList Inspection::Files(const QString& prefix) const
{
    QStringList files = sources_;
    files.removeIf([&](const QString& file) { return !file.startsWith(prefix); });
    return files;
}

} // namespace Packer

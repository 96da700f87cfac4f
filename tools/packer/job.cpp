/*
 * Makes the packed outputs, redoing only those whose inputs have changed. A manifest in the output
 * folder keeps a stamp for each output, and Run compares it with a fresh one.
 */
#include "packer/job.h"

#include "packer/files.h"

#include <QDateTime>

namespace Packer {
namespace {

/// From each output to the stamp of the inputs it was made from.
using Manifest = std::map<std::string, std::string>;

std::string Stamp(const QStringList& inputs)
{
    QString stamp;
    for (const QString& input : inputs) {
        const QFileInfo file(input);
        // Only sizes and times are read, not contents: a file of 120 bytes adds "120@", its time
        // in milliseconds and a space.
        stamp += QString("%1@%2 ").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch());
    }
    return stamp.toStdString();
}

Manifest ReadManifest(const QString& path)
try {
    return ReadJson(path).get<Manifest>();
} catch (const std::exception&) {
    return {}; // Everything is made again.
}

} // namespace

QStringList Run(const std::vector<Job>& jobs, const QDir& folder)
{
    const QString manifestPath = folder.filePath(".packed.json");
    const Manifest before = ReadManifest(manifestPath);
    Manifest after;
    QStringList failures;

    for (const Job& job : jobs) {
        const QString path = folder.filePath(job.Output);
        // Stamped before Make() runs, so an input that changes meanwhile no longer matches and is
        // made again next time.
        const Manifest::value_type entry{job.Output.toStdString(), Stamp(job.Inputs)};
        const auto known = before.find(entry.first);
        try {
            if (known == before.end() || *known != entry || !QFile::exists(path))
                ReplaceFile(path, job.Make());
            // Reached only on success. A failed job stays out of `after`, so its old output is
            // removed below and it is tried again next time.
            after.insert(entry);
        } catch (const std::exception& error) {
            failures.append(job.Output + ": " + QString::fromUtf8(error.what()));
        }
    }

    for (const auto& [output, stamp] : before)
        if (!after.contains(output))
            QFile::remove(folder.filePath(QString::fromStdString(output)));
    // Written last: if the run is cut short, the old stamps remain and the changed outputs are
    // simply made again.
    if (after != before)
        ReplaceFile(manifestPath, QByteArray::fromStdString(nlohmann::json(after).dump()));
    return failures;
}

} // namespace Packer

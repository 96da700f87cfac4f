#pragma once

#include "packer/files.h"

#include <QSet>

#include <functional>

namespace Packer {

/// What the checks look at, and what they find. A place is a file's path with the position inside it.
class Inspection {
public:
    /// `packed` lists every file of the packed content, which also holds generated ones.
    Inspection(const QDir& content, const QStringList& packed);

    void Require(bool holds, const QString& place, const QString& problem);
    /// `path` is below the packed content and has no extension.
    void RequireAsset(const QString& path, const QString& place);

    /// Hands the source `file` to `check`. A file that is missing or of the wrong shape is a finding.
    void WithText(const QString& file, const std::function<void(const QString&)>& check);
    void WithJson(const QString& file, const std::function<void(const Json&)>& check);

    bool HasAsset(const QString& path) const { return assets_.contains(path); }
    /// The source files whose paths begin with `prefix`.
    QStringList Files(const QString& prefix) const;
    const QStringList& Findings() const { return findings_; }

private:
    QDir content_;
    QStringList sources_;
    QSet<QString> assets_;
    QStringList findings_;
};

void CheckCampaign(Inspection& inspection);
void CheckStories(Inspection& inspection);
void CheckDailyPools(Inspection& inspection);
/// The Persian texts, but for answers, keep the half-spaces of the words that need one.
void CheckHalfSpaces(Inspection& inspection);
/// The words of `text` that are written without their half-space, each spelt as it should be.
QStringList MissingHalfSpaces(const QString& text);

} // namespace Packer

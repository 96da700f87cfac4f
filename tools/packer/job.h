#pragma once

#include <QDir>

#include <functional>
#include <vector>

namespace Packer {

/// How one packed file is made.
struct Job {
    /// Relative to the output folder.
    QString Output;
    /// The files whose change makes it stale.
    QStringList Inputs;
    std::function<QByteArray()> Make;
};

/// Brings `folder` up to date: runs the stale jobs and removes what jobs that are gone once wrote. Files that
/// others put there are left alone. Returns a line for each job that failed.
QStringList Run(const std::vector<Job>& jobs, const QDir& folder);

} // namespace Packer

#pragma once

#include <QDir>

namespace Packer {

struct Sources {
    /// Holds game/ and server/.
    QDir Content;
    /// Holds the secret that the protected resources are enciphered with.
    QString Settings;
    /// A spelling dictionary, one word a line.
    QString Dictionary;
};

/// Brings the packed content in `output` up to date and checks it. Returns a line for each problem.
QStringList Pack(const Sources& sources, const QDir& output);

} // namespace Packer

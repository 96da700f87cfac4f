#pragma once

#include "packer/job.h"

namespace Packer {

struct Sources {
    /// Holds game/ and server/.
    QDir Content;
    /// Holds the secret that the protected resources are enciphered with.
    QString Settings;
    /// A spelling dictionary, one word a line.
    QString Dictionary;
};

/// A job for every file of the packed content.
std::vector<Job> Plan(const Sources& sources);

} // namespace Packer

#pragma once

#include <filesystem>

namespace Server {

struct Certificate {
    std::filesystem::path File;
    std::filesystem::path Key;
};

/// The self-signed certificate for the loopback address that is kept in `folder`; made on first use.
Certificate EnsureCertificate(const std::filesystem::path& folder);

} // namespace Server

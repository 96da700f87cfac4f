#pragma once

#include "server/files.h"

#include <QRandomGenerator>

#include <string>

namespace Server {

/// A code of six capitals and digits that is not yet a key of `taken`.
std::string NewCode(QRandomGenerator& random, const Json& taken);

/// Codes are typed by hand, so their case does not count.
std::string UpperCase(const std::string& code);

} // namespace Server

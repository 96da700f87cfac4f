#pragma once

#include <QScopeGuard>

#include <sys/resource.h>

#include <csignal>

/// No file of this process grows, as on a full disk, for as long as the result lives.
inline auto FillTheDisk()
{
    rlimit room{};
    getrlimit(RLIMIT_FSIZE, &room);
    const rlimit full{.rlim_cur = 0, .rlim_max = room.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return qScopeGuard([room] { setrlimit(RLIMIT_FSIZE, &room); });
}

/*
 * Maps system error numbers to a Refusal by a plain switch; any number not listed, 0 included,
 * becomes Other.
 */
#include "platform/data/refusal.h"

#include <cerrno>

namespace Platform {

Refusal RefusalOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return Refusal::Full;
    case EROFS:
    case EACCES:
    case EPERM: return Refusal::ReadOnly;
    case EBUSY:
    case ETXTBSY:
    case EAGAIN: return Refusal::InUse;
    default: return Refusal::Other;
    }
}

} // namespace Platform

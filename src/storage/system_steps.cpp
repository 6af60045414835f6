#include "storage/system_steps.h"

#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const SystemSteps SYSTEM { ::flock, ::link, ::fsetxattr };

} // namespace

SystemSteps& system_steps()
{
    static SystemSteps steps = SYSTEM;
    // A value-initialised record is the tests' way of asking for the system's steps again.
    if (!steps.lock)
        steps.lock = SYSTEM.lock;
    if (!steps.link)
        steps.link = SYSTEM.link;
    if (!steps.set_xattr)
        steps.set_xattr = SYSTEM.set_xattr;
    return steps;
}

#pragma once

#include <cstddef>

// The system calls of the storage that tests stand in for, to meet filesystems and accounts they
// cannot mount or make: no locks, NFS's locks, no hard links, ACLs shown but not settable. Only
// tests change them; the storage's own headers do not show them.
struct SystemSteps {
    int (*lock)(int fd, int operation);
    int (*link)(const char* existing, const char* new_name);
    int (*set_xattr)(int fd, const char* name, const void* value, size_t size, int flags);
};

// The steps in use, the system's own until a test stands one in; `SystemSteps {}` puts them back.
SystemSteps& system_steps();

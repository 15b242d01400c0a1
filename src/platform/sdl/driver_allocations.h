#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PX_LEAK_CHECKED 1
#endif
#endif

namespace px::sdl {

// Graphics drivers keep some of what they allocate until the process ends, and unload before the leak checker
// could name them. Calls into the renderer hold one of these: while it lives, the leak checker ignores what this
// thread allocates. Nothing of ours is allocated under it.
class [[nodiscard]] DriverAllocations {
public:
#ifdef PX_LEAK_CHECKED
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#else
    DriverAllocations() {}
    // User-provided, so that a scope holding one is not an unused variable.
    ~DriverAllocations() {}
#endif
    DriverAllocations(const DriverAllocations&) = delete;
    DriverAllocations& operator=(const DriverAllocations&) = delete;
};

}  // namespace px::sdl

#pragma once

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>

/// While one lives, what its thread allocates is kept out of the leak report. For starting a system library that
/// never frees what it allocates then.
using ForeignAllocations = __lsan::ScopedDisabler;
#else
struct ForeignAllocations {};
#endif

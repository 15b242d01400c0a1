#pragma once

#include <cstdint>

namespace px::bench {

// Heap allocations made so far by this program; bench replaces the global operator new to count them.
uint64_t AllocationCount();

}  // namespace px::bench

#pragma once
// Counts heap allocations made through the global operator new of the
// benchmark binary that includes AllocationCounter.cpp.

#include <cstddef>

namespace bench {
std::size_t allocationCount();
}

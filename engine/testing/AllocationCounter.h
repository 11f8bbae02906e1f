#pragma once
// Counts heap allocations made through the global operator new. Only a binary
// that links engine_allocation_counter (which replaces operator new) counts;
// give such a test or benchmark its own executable.

#include <cstddef>

namespace engine::testing {
std::size_t allocationCount();
}

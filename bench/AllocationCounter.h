#pragma once

#include <cstdint>

// Counts heap allocations made by the whole benchmark process (every thread),
// through the replaced global operator new.
namespace bench {
std::uint64_t allocationCount();
}

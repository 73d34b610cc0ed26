// Counts heap allocations on the calling thread, so that a benchmark can show a frame makes none.
#pragma once

#include <cstdint>

int64_t HeapAllocations();

// One libFuzzer target: GIZMARO_HARNESS names its harness.
#include "Harnesses.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { return GIZMARO_HARNESS(data, size); }

// libFuzzer program for the Picture entry (see FuzzEntries.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Picture(data, size);
    return 0;
}

// libFuzzer program for the WavFile entry (see FuzzEntries.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::WavFile(data, size);
    return 0;
}

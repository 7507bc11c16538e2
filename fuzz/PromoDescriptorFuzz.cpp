// libFuzzer program for the PromoDescriptor entry (see FuzzEntries.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::PromoDescriptor(data, size);
    return 0;
}

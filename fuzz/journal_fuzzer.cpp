// Any bytes given to the recovery journal's reader: an error naming a position inside them,
// nothing to restore, or a state the program can grade and save. Anything else stops the fuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/ReaderPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string broken = zem::test::BrokenJournalPromise(bytes);
    if (!broken.empty()) {
        std::fprintf(stderr, "journal reader broke its promise: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

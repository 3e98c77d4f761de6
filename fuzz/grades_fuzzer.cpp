// Any bytes given to the grades file reader: an error naming a position inside them, or a
// sound sheet that saves and recovers to the same bytes. Anything else stops the fuzzer.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "files/GradesFile.h"
#include "support/ReaderPromise.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string broken = zem::test::BrokenPromise(zem::ParseGradesFile, text);
    if (!broken.empty()) {
        std::fprintf(stderr, "grades file reader broke its promise: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}

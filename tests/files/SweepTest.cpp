// Every prefix of the worked examples, and every single-byte change of them at each position:
// each is either read into a sound sheet or rejected with an error naming a position inside
// the file.
#include <gtest/gtest.h>

#include "files/ConfigFile.h"
#include "files/GradesFile.h"
#include "support/Fixtures.h"
#include "support/ReaderPromise.h"

namespace zem {
namespace {

struct SweepCase {
    const char* name;
    test::Reader read;
    Text (*example)();
};

class SweepTest : public testing::TestWithParam<SweepCase> {};

TEST_P(SweepTest, EveryPrefixKeepsThePromise) {
    const Text example = GetParam().example();
    for (std::size_t size = 0; size <= example.size(); ++size) {
        const std::string broken = test::BrokenPromise(GetParam().read, example.substr(0, size));
        ASSERT_EQ(broken, "") << "prefix of " << size << " bytes";
    }
}

TEST_P(SweepTest, EverySingleByteChangeKeepsThePromise) {
    const Text example = GetParam().example();
    int accepted = 0;
    for (std::size_t at = 0; at < example.size(); ++at) {
        Text changed = example;
        for (int byte = 0; byte < 256; ++byte) {
            if (byte == static_cast<unsigned char>(example[at])) {
                continue;
            }
            changed[at] = static_cast<char>(byte);
            const std::string broken = test::BrokenPromise(GetParam().read, changed);
            ASSERT_EQ(broken, "") << "byte " << byte << " at position " << at + 1;
            accepted += GetParam().read(changed, GradeSheet{}).ok() ? 1 : 0;
        }
    }
    EXPECT_GT(accepted, 0);  // the sweep reached sheets that load, not only errors
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, SweepTest,
    testing::Values(SweepCase{"configuration", ParseConfiguration, test::WorkedConfiguration},
                    SweepCase{"grades_file", ParseGradesFile, test::WorkedGradesFile}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zem

#include <gtest/gtest.h>

#include "files/FieldNumber.h"

namespace zem {
namespace {

struct NumberCase {
    const char* value;
    double number;
};

class FieldNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(FieldNumberTest, ReadsTheLeadingNumber) {
    EXPECT_DOUBLE_EQ(FieldNumber(GetParam().value), GetParam().number) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldNumberTest,
    testing::Values(NumberCase{"12", 12}, NumberCase{" 5", 5}, NumberCase{"7,5", 7},
                    NumberCase{"", 0}, NumberCase{"a1", 0}, NumberCase{"-3", -3},
                    NumberCase{"+4x", 4}, NumberCase{"0.4", 0.4}, NumberCase{"2.5", 2.5},
                    NumberCase{".5", 0.5}, NumberCase{"5.", 5}, NumberCase{"-", 0},
                    NumberCase{".", 0}, NumberCase{"1 2", 1}, NumberCase{"  -12.75abc", -12.75}));

TEST(FieldNumber, LongDigitStringsDoNotOverflowTheReading) {
    EXPECT_GT(FieldNumber(std::string(255, '9')), 1e250);
}

TEST(ToInt16, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToInt16(2.5), 2);
    EXPECT_EQ(ToInt16(3.5), 4);
    EXPECT_EQ(ToInt16(-2.5), -2);
    EXPECT_EQ(ToInt16(0.4), 0);
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(-32768.5), -32768);
    EXPECT_FALSE(ToInt16(32767.5).has_value());
    EXPECT_FALSE(ToInt16(-32768.6).has_value());
    EXPECT_FALSE(ToInt16(1e300).has_value());
}

TEST(ToInt32, WidensTheRange) {
    EXPECT_EQ(ToInt32(40000), 40000);
    EXPECT_EQ(ToInt32(2147483647.4), 2147483647);
    EXPECT_FALSE(ToInt32(2147483647.5).has_value());
}

TEST(NumberText, LeadingBlankOrMinusSign) {
    EXPECT_EQ(NumberText(7), " 7");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(12), " 12");
    EXPECT_EQ(NumberText(-3), "-3");
}

}  // namespace
}  // namespace zem

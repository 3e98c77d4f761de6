/*
 * Checks FieldNumber, which reads the number a field value starts with. It also checks ToInteger,
 * which rounds that number to a signed integer of a given bit width or refuses it, and NumberText,
 * which writes an integer back with a blank or a minus sign before it.
 */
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

// Leading blanks and one sign are skipped, and reading stops at the first character that is
// neither a digit nor the single dot. So "7,5" gives 7, "1 2" gives 1, and a value with no digit
// at all gives 0.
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

TEST(ToInteger, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(ToInteger(2.5, 16), 2);
    EXPECT_EQ(ToInteger(3.5, 16), 4);
    EXPECT_EQ(ToInteger(-2.5, 16), -2);
    EXPECT_EQ(ToInteger(0.4, 16), 0);
    EXPECT_EQ(ToInteger(32767.4, 16), 32767);
    EXPECT_EQ(ToInteger(-32768.5, 16), -32768);
    EXPECT_FALSE(ToInteger(32767.5, 16).has_value());
    EXPECT_FALSE(ToInteger(-32768.6, 16).has_value());
    EXPECT_FALSE(ToInteger(1e300, 16).has_value());
    EXPECT_EQ(ToInteger(40000, 32), 40000);
    EXPECT_EQ(ToInteger(2147483647.4, 32), 2147483647);
    EXPECT_FALSE(ToInteger(2147483647.5, 32).has_value());
}

TEST(NumberText, LeadingBlankOrMinusSign) {
    EXPECT_EQ(NumberText(7), " 7");
    EXPECT_EQ(NumberText(0), " 0");
    EXPECT_EQ(NumberText(12), " 12");
    EXPECT_EQ(NumberText(-3), "-3");
}

}  // namespace
}  // namespace zem

/*
 * Checks the counted field format: a length character whose code, from 0 to 255, is the length of
 * the value that follows it. ReadCountedField takes the 1-based position of the length character
 * and returns the value and the position just past it. AppendCountedField writes the same shape,
 * and each append test reads its field back. ReadCountCharacter and AppendCountCharacter handle a
 * lone count character with nothing after it. The file text transforms are checked to change
 * nothing.
 */
#include <gtest/gtest.h>

#include "files/CountedField.h"

namespace zem {
namespace {

using namespace std::string_literals;

// One read: text, the 1-based position of its length character, the value expected, and next, the
// position after the value as its length character counts it.
struct ReadCase {
    const char* name;
    Text text;
    std::size_t position;
    Text value;
    std::size_t next;
};

class ReadCountedFieldTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadCountedFieldTest, ReadsValueAndNextPosition) {
    const ReadCase& c = GetParam();
    const std::optional<CountedField> field = ReadCountedField(c.text, c.position);
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(field->value, c.value);
    EXPECT_EQ(field->next, c.next);
}

// In value_after_another_field the length character at position 4 says 3, so next is 4 + 1 + 3 =
// 8. In value_cut_short_by_the_end it says 9 with only 3 characters left, and next is still 1 + 1
// + 9 = 11.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCountedFieldTest,
    testing::Values(ReadCase{"empty_value_takes_one_position", "\0next"s, 1, "", 2},
                    ReadCase{"value_after_another_field",
                             "\x02"
                             "ab\x03xyz",
                             4, "xyz", 8},
                    ReadCase{"separators_are_plain_characters",
                             "\x05"
                             "a\r\n\0\xFF"s,
                             1, "a\r\n\0\xFF"s, 7},
                    ReadCase{"longest_value", "\xFF" + Text(255, 'v'), 1, Text(255, 'v'), 257},
                    ReadCase{"value_cut_short_by_the_end",
                             "\x09"
                             "abc",
                             1, "abc", 11}),
    [](const auto& info) { return std::string(info.param.name); });

// Position 1 of an empty text and position 3 of a two-character text both lie past the end, so
// there is no length character to read.
TEST(ReadCountedField, NoLengthCharacterPastTheEnd) {
    EXPECT_FALSE(ReadCountedField("", 1).has_value());
    EXPECT_FALSE(ReadCountedField("\x01"
                                  "a",
                                  3)
                     .has_value());
}

TEST(ReadCountCharacter, CodeIsTheNumberAndNothingFollows) {
    const std::optional<CountCharacter> zero = ReadCountCharacter("\0\x02"s, 1);
    ASSERT_TRUE(zero.has_value());
    EXPECT_EQ(zero->number, 0);
    EXPECT_EQ(zero->next, 2u);
    // The code is read as unsigned, so the last character gives 255 rather than a negative number.
    EXPECT_EQ(ReadCountCharacter("\0\xFF"s, 2)->number, 255);
    EXPECT_FALSE(ReadCountCharacter("\x05", 2).has_value());
}

TEST(AppendCountedField, WritesLengthThenValueAndReadsBack) {
    for (const Text& value : {""s, "x"s, "\r\n\0\xFF"s, Text(255, 'z')}) {
        Text text =
            "\x01"
            "a";
        AppendCountedField(text, value);
        // The starting text takes two positions, so the appended length character lands at
        // position 3 and the value right after it.
        ASSERT_EQ(text.size(), 2 + 1 + value.size());
        EXPECT_EQ(static_cast<unsigned char>(text[2]), value.size());
        const std::optional<CountedField> back = ReadCountedField(text, 3);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->value, value);
    }
}

TEST(AppendCountCharacter, WritesTheCharacterOfThatCode) {
    Text text;
    AppendCountCharacter(text, 0);
    AppendCountCharacter(text, 10);
    AppendCountCharacter(text, 255);
    EXPECT_EQ(text, "\0\n\xFF"s);
}

TEST(FileTextTransforms, ReturnEveryTextUnchanged) {
    for (const Text& text : {""s, "\0\r\n\xFF"s,
                             Text("\x04"
                                  "0608")}) {
        EXPECT_EQ(DecodeFileText(text), text);
        EXPECT_EQ(EncodeFileText(text), text);
    }
}

}  // namespace
}  // namespace zem

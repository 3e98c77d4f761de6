/*
 * Fills one corrector's grade sheet and its index for a test, and each setter returns the builder
 * so calls chain. Codes maps its characters onto students in the order Student added them, so the
 * students must come first. Answer writes one answer's R, P and J through Code.
 */
#include "SheetBuilder.h"

#include <gtest/gtest.h>

namespace zem::test {

SheetBuilder& SheetBuilder::Student(std::int32_t row, const Text& name) {
    // A new student's three grade strings hold kSituations copies of kNotGraded, so any position
    // not set later reads as ungraded.
    const Text ungraded(kSituations, kNotGraded);
    sheet_.tblEstudiantes[row] = {name, ungraded, ungraded, ungraded};
    index_.students.push_back({name, row});
    ++sheet_.intEstudiantes;
    return *this;
}

SheetBuilder& SheetBuilder::Situation(std::int32_t number, const Text& label) {
    index_.situations.push_back({label, number});
    return *this;
}

SheetBuilder& SheetBuilder::Code(std::int32_t row, std::int32_t number, Column column, char code) {
    // There is no bounds check here: the row, the column and the position must already exist, and
    // for a grade column that means a string Student created.
    sheet_.tblEstudiantes[row][column][number] = code;
    return *this;
}

SheetBuilder& SheetBuilder::Answer(std::int32_t row, std::int32_t number, std::string_view rpj) {
    // A size other than three fails the test but still writes as many codes as both the string and
    // kCriteria allow.
    EXPECT_EQ(rpj.size(), 3u) << "an answer has three codes";
    for (std::size_t c = 0; c < rpj.size() && c < kCriteria.size(); ++c) {
        Code(row, number, kCriteria[c], rpj[c]);
    }
    return *this;
}

SheetBuilder& SheetBuilder::Codes(std::int32_t number, Column column, std::string_view codes) {
    // A length mismatch fails the test, and only the first min(length, students) codes are
    // written.
    EXPECT_EQ(codes.size(), index_.students.size()) << "one code per student listed";
    for (std::size_t i = 0; i < codes.size() && i < index_.students.size(); ++i) {
        Code(index_.students[i].datum, number, column, codes[i]);
    }
    return *this;
}

}  // namespace zem::test

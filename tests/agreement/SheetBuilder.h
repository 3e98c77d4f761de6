#pragma once

#include <string_view>

#include "agreement/SheetMatching.h"
#include "sheet/GradeSheet.h"

namespace zem::test {

// One corrector's sheet and index, laid down answer by answer for a test. A student starts with
// every code "-".
class SheetBuilder {
  public:
    SheetBuilder& Student(std::int32_t row, const Text& name);
    SheetBuilder& Situation(std::int32_t number, const Text& label);
    SheetBuilder& Code(std::int32_t row, std::int32_t number, Column column, char code);
    // The R, P and J codes of one answer, as three characters.
    SheetBuilder& Answer(std::int32_t row, std::int32_t number, std::string_view rpj);
    // One criterion's codes of a situation, one character per student in list order.
    SheetBuilder& Codes(std::int32_t number, Column column, std::string_view codes);

    SheetAndIndex View() const { return {sheet_, index_}; }
    const GradeSheet& Sheet() const { return sheet_; }
    const SheetIndex& Index() const { return index_; }

  private:
    GradeSheet sheet_;
    SheetIndex index_;
};

}  // namespace zem::test

#pragma once

#include <string>

#include "sheet/GradeSheet.h"

// The largest inputs the program meets: a configuration with all 60 students named (255
// characters each) and all 15 situations included with the longest labels, the sheet it gives
// with every cell graded, and that sheet's grades file and report.
namespace zem::bench {

struct LargestInputs {
    Text configuration;  // the bytes of the configuration file
    GradeSheet graded;   // the sheet the configuration gives, every cell graded
    SheetIndex index;    // its student and situation lists
    Text grades_file;    // BuildGradesText of the graded sheet
    Text report;         // BuildReportText of the graded sheet
    Text grade_strings;  // the 180 grade strings the check reads, end to end
};

// Builds the inputs once and checks that the program reads them back; a failure ends the
// process with a message, since every figure measured on a broken input would be meaningless.
const LargestInputs& Largest();

}  // namespace zem::bench

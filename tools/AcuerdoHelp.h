#pragma once

namespace zem {

// What --help prints: the command line, what the program does, and its exit status. UTF-8.
const char* AcuerdoHelpText();

// The line that follows a usage error, pointing to --help.
const char* AcuerdoUsageHint();

}  // namespace zem

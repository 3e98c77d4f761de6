#pragma once

#include <string>

namespace zem {

// The Spanish account of a system error number (errno): the failures a grader meets (a file
// that does not exist, no permission, a read-only or full disk, a folder where a file should
// be) in the program's words, anything rarer in the system's own text.
std::string SystemErrorText(int error);

}  // namespace zem

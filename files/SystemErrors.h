#pragma once

#include <string>

namespace zem {

// The Spanish account of a system error number (errno): the failures a grader meets (a file
// that does not exist, no permission, a read-only or full disk, a folder where a file should
// be) in the program's words, anything rarer as "error del sistema N", never in the system's
// own language.
std::string SystemErrorText(int error);

#ifdef _WIN32
// The same for a Windows error code (GetLastError).
std::string WindowsErrorText(unsigned long error);
#endif

// The account of the error the last failed system call left (errno, or GetLastError on
// Windows).
std::string LastSystemErrorText();

}  // namespace zem

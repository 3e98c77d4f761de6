#pragma once

#include <QString>

#include "files/FileText.h"

// The role a test program plays as the child of the crash-safety test on Windows, which has
// no fork(): the test starts its own program again with kSavingChildFlag, a target and a count.
namespace zem::saving_child {

inline constexpr char kFlag[] = "--zem-saving-child";

// Large enough for a save to take a while, and different in every byte from each other.
inline Text OldText() {
    return Text(3'000'000, 'o');
}
inline Text NewText() {
    return Text(4'000'000, 'n');
}

// Saves NewText() to `target` `count` times, or until the process is killed when `count` is 0.
// Returns the program's exit code: 0, or 1 when a save failed.
int SaveInALoop(const QString& target, int count);

}  // namespace zem::saving_child

/*
 * Keeps the first position of each distinct datum, in list order, by remembering the data already
 * seen.
 */
#include "agreement/ListedOnce.h"

#include <unordered_set>

namespace zem {

std::vector<int> FirstEntryOfEachDatum(const std::vector<IndexEntry>& list) {
    std::vector<int> entries;
    std::unordered_set<std::int32_t> seen;
    for (int entry = 0; entry < static_cast<int>(list.size()); ++entry) {
        // insert reports false for a datum met before.
        if (seen.insert(list[entry].datum).second) {
            entries.push_back(entry);
        }
    }
    return entries;
}

}  // namespace zem

/*
 * Keeps objects with their distances and steps through them in a ring. An entry whose object is
 * gone stays until Clear, so Count can be less than the number of entries.
 */
#include "chart/objects/hit_list.h"

#include <algorithm>

namespace zp {

void tHitList::Clear() {
    entries_.clear();
    current_ = 0;
}

void tHitList::Add(tChartObject& object, tPoint point, bool sorted) {
    const float distance = object.DistanceTo(point);
    // Only a greater distance counts: a new 2 among 1, 2 and 3 goes behind the old 2.
    const auto isFarther = [&](const tEntry& entry) { return sorted && entry.distance > distance; };
    entries_.insert(std::ranges::find_if(entries_, isFarther), {&object, distance});
}

int tHitList::Count() const {
    return static_cast<int>(std::ranges::count_if(entries_, &tEntry::Object));
}

bool tHitList::Contains(const tChartObject* object) const {
    return object && std::ranges::find(entries_, object, &tEntry::Object) != entries_.end();
}

void tHitList::Seek(const tChartObject* object) {
    // This also turns away null, which would otherwise match an entry whose object is gone.
    if (!Contains(object)) return;
    current_ = static_cast<int>(std::ranges::find(entries_, object, &tEntry::Object) - entries_.begin());
}

tChartObject* tHitList::Step(int direction) {
    current_ += direction;
    return Settle(direction);
}

// Moves on from the current entry until one is found whose object still exists.
tChartObject* tHitList::Settle(int direction) {
    const int size = static_cast<int>(entries_.size());
    for (int tried = 0; tried < size; ++tried, current_ += direction) {
        // Adding the size first keeps the index from going negative: with 3 entries, -1 becomes 2
        // and 3 becomes 0.
        current_ = (current_ + size) % size;
        if (tChartObject* object = entries_[current_].Object()) return object;
    }
    current_ = 0;
    return nullptr;
}

}  // namespace zp

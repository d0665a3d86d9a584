// The objects under a point of a chart page, with a current one for stepping through them.
#pragma once

#include <vector>

#include "chart/objects/chart_object.h"

namespace zp {

// It owns nothing, and an object that is destroyed drops out of it.
class tHitList {
public:
    void Clear();
    // With `sorted` the object goes behind all that are as near to the point; otherwise at the end.
    void Add(tChartObject& object, tPoint point, bool sorted);

    int Count() const;
    bool Contains(const tChartObject* object) const;
    // Makes the object the current one, if it is in the list.
    void Seek(const tChartObject* object);

    // These are null for an empty list, and wrap round at its ends.
    tChartObject* Current() { return Settle(1); }
    tChartObject* Next() { return Step(1); }
    tChartObject* Prev() { return Step(-1); }

private:
    struct tEntry {
        tObjectRef object;
        float distance;

        tChartObject* Object() const { return object.Get(); }
    };

    tChartObject* Step(int direction);
    tChartObject* Settle(int direction);

    std::vector<tEntry> entries_;
    int current_ = 0;
};

}  // namespace zp

// Reading and writing the kinds of field that the records of all chart objects share.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "chart/graphics/geometry.h"
#include "engine/base/in_stream.h"
#include "engine/base/maths.h"
#include "engine/base/out_stream.h"

namespace zp {

// Fails the stream for an infinity or a NaN.
inline float ReadFiniteSingle(tInStream& in) {
    const float value = in.ReadSingle();
    return in.Check(std::isfinite(value)) ? value : 0;
}

// Whatever drawing has computed, the file must open again.
inline void WriteFiniteSingle(tOutStream& out, float value) {
    out.WriteSingle(std::isnan(value) ? 0 : ClampToSingle(value));
}

inline tPoint ReadPoint(tInStream& in) {
    return {ReadFiniteSingle(in), ReadFiniteSingle(in)};
}

inline void WritePoint(tOutStream& out, tPoint point) {
    WriteFiniteSingle(out, point.x);
    WriteFiniteSingle(out, point.y);
}

inline constexpr int kMaxStoredInt = std::numeric_limits<std::int16_t>::max();

// The nearest value that a 16-bit field can hold.
inline int RoundToStoredInt(double value) {
    return std::clamp(RoundLong(value), -kMaxStoredInt, kMaxStoredInt);
}

// A pen, brush or font of an object's own; nil where the object inherits.
template <class Record>
std::optional<Record> GetOwnRecord(tInStream& in) {
    const auto record = in.Get<Record>();
    return record ? std::optional(*record) : std::nullopt;
}

template <class Record>
void PutOwnRecord(tOutStream& out, const std::optional<Record>& record) {
    out.Put(record ? &*record : nullptr);
}

}  // namespace zp

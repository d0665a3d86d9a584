// Reading and writing the kinds of field that the records of all chart objects share.
#pragma once

#include <cmath>
#include <optional>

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

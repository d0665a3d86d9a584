/*
 * Reads and writes the settings of a vector as a fixed sequence of fields. Nothing in the sequence
 * marks where a field begins, so Read and Store must keep the same fields in the same order and
 * widths, and a change to one needs its match in the other.
 */
#include "chart/objects/vector_data.h"

#include <algorithm>
#include <cmath>

namespace zp {
namespace {

// As many as the options dialog offers.
constexpr int kMaxLowessPasses = 10;
constexpr int kMaxMovingAverageLoops = 20;

tErrorBarSpec ReadErrorBars(tInStream& stream) {
    tErrorBarSpec spec;
    spec.flags = stream.ReadU8();
    spec.column = stream.ReadI16();
    spec.absolute = stream.ReadReal();
    spec.percent = stream.ReadReal();
    stream.Read(spec.reserved);
    stream.Check(std::isfinite(spec.absolute) && std::isfinite(spec.percent));
    return spec;
}

void StoreErrorBars(tOutStream& stream, const tErrorBarSpec& spec) {
    stream.WriteU8(spec.flags);
    stream.WriteI16(spec.column);
    stream.WriteReal(spec.absolute);
    stream.WriteReal(spec.percent);
    stream.Write(spec.reserved);
}

}  // namespace

tVectorData tVectorData::Read(tInStream& stream) {
    tVectorData data;
    data.symbolType = stream.ReadI16();
    data.regressionOrder = stream.ReadI16();
    // A stored count of 50 becomes 10 here, while one of 3 stays as it is.
    data.lowessPasses = std::min<int>(stream.ReadI16(), kMaxLowessPasses);
    data.movingAverageLoops = std::min<int>(stream.ReadI16(), kMaxMovingAverageLoops);
    data.fftWindow = stream.ReadI16();
    data.symbolSize = stream.ReadSingle();
    data.lowessFraction = stream.ReadSingle();
    data.xColumn = stream.ReadI16();
    data.yColumn = stream.ReadI16();
    data.firstRow = stream.ReadI16();
    data.lastRow = stream.ReadI16();
    data.xMinimum = stream.ReadReal();
    data.xMaximum = stream.ReadReal();
    data.yMinimum = stream.ReadReal();
    data.yMaximum = stream.ReadReal();
    // Store writes these bytes back as they were read, so loading and saving a vector preserves
    // them.
    stream.Read(data.reserved);
    // The two records have the same layout, so swapping them on one side only would raise no error
    // and would exchange the bars of x and y.
    data.xErrors = ReadErrorBars(stream);
    data.yErrors = ReadErrorBars(stream);
    stream.Check(std::isfinite(data.symbolSize) && std::isfinite(data.lowessFraction));
    return data;
}

// The whole numbers are int in memory but 16 bits wide here, so they must lie within -32768 to
// 32767 to come back unchanged.
void tVectorData::Store(tOutStream& stream) const {
    stream.WriteI16(symbolType);
    stream.WriteI16(regressionOrder);
    stream.WriteI16(lowessPasses);
    stream.WriteI16(movingAverageLoops);
    stream.WriteI16(fftWindow);
    stream.WriteSingle(symbolSize);
    stream.WriteSingle(lowessFraction);
    stream.WriteI16(xColumn);
    stream.WriteI16(yColumn);
    stream.WriteI16(firstRow);
    stream.WriteI16(lastRow);
    stream.WriteReal(xMinimum);
    stream.WriteReal(xMaximum);
    stream.WriteReal(yMinimum);
    stream.WriteReal(yMaximum);
    stream.Write(reserved);
    StoreErrorBars(stream, xErrors);
    StoreErrorBars(stream, yErrors);
}

}  // namespace zp

/*
 * Scales font sizes, and reads and writes the settings record of a chart.
 */
#include "chart/objects/chart_styles.h"

#include "chart/objects/stored_fields.h"

namespace zp {

tFontRecord ScaledFont(tFontRecord font, float factor) {
    // Multiplied as double, so that a product beyond the range of a float still reaches the clamp
    // intact.
    font.size = ClampToSingle(double{font.size} * factor);
    return font;
}

tChartSettings tChartSettings::Read(tInStream& in) {
    tChartSettings settings;
    settings.arrowLength = ReadFiniteSingle(in);
    settings.majorTickLength = ReadFiniteSingle(in);
    settings.minorTickLength = ReadFiniteSingle(in);
    settings.symbolSize = ReadFiniteSingle(in);
    settings.incrementFlags = in.ReadU16();
    in.Read(settings.reserved);
    return settings;
}

void tChartSettings::Store(tOutStream& out) const {
    // The same order as in Read: four lengths of 4 bytes, 2 bytes of flags and 16 reserved make
    // 34.
    for (const float length : {arrowLength, majorTickLength, minorTickLength, symbolSize}) {
        WriteFiniteSingle(out, length);
    }
    out.WriteU16(incrementFlags);
    out.Write(reserved);
}

}  // namespace zp

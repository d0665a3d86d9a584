/*
 * Wraps the stream of a file or a block of bytes with the progress gauge and the error boxes that
 * readers need.
 */
#include "shell/document/input_file.h"

namespace zp {

tInputFile::tInputFile(const tPath& shownName, std::string_view bytes)
    : tInputFile(shownName, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) {}

tProgressScope tInputFile::ShowProgress() const {
    return {"Reading file " + name.native() + " ...", stream.Size()};
}

void tInputFile::ReportPosition(std::int64_t position) {
    constexpr int kSteps = 50;
    if (position < nextReport_) return;
    SetProgressPosition(position);
    // With 1000 bytes, a report at 130 puts the next one at 150; under 50 bytes the step is 0.
    nextReport_ = position + stream.Size() / kSteps;
}

bool tInputFile::CheckRead() const {
    if (stream.Status() == tStreamStatus::OpenError) {
        ReportOpenError(name);
    } else if (!stream.Ok()) {
        ReportReadError(name, stream.Status());
    }
    return stream.Ok();
}

}  // namespace zp

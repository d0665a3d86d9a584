/*
 * Gathers the fields of a stored format in one buffer, which goes to the file in large blocks or
 * simply grows when there is no file. The inline Write copies bytes in and calls MakeRoom only
 * when they do not fit. Flush, reached through MakeRoom and Close, hands them to the system, and
 * Fail keeps the first error for Close to return.
 */
#include "engine/base/out_stream.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "engine/base/text.h"

namespace zp {
namespace {

constexpr std::size_t kFileBufferSize = 256 * 1024;

tStreamStatus StatusOfWriteError(int error) {
    const bool noRoom = error == ENOSPC || error == EDQUOT || error == EFBIG;
    return noRoom ? tStreamStatus::WriteError : tStreamStatus::AccessError;
}

}  // namespace

tOutStream::tOutStream(const std::filesystem::path& path)
    : tOutStream(tFileHandle(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666))) {}

tOutStream::tOutStream(tFileHandle file) : file_(std::move(file)) {
    if (!file_.IsOpen()) Fail(tStreamStatus::OpenError, errno);
    buffer_.resize(kFileBufferSize);
}

void tOutStream::Fail(tStreamStatus status, int errorInfo) {
    if (!Ok()) return;
    status_ = status;
    errorInfo_ = errorInfo;
}

tStreamStatus tOutStream::Close() {
    // Without an open file the buffer stays as it is, because Flush would empty it.
    if (!file_.IsOpen()) return status_;
    Flush();
    // EINVAL only says that this kind of file has no disk behind it.
    if (Ok() && ::fsync(file_.Descriptor()) != 0 && errno != EINVAL) Fail(StatusOfWriteError(errno), errno);
    if (!file_.Close()) Fail(StatusOfWriteError(errno), errno);
    return status_;
}

void tOutStream::MakeRoom(std::size_t byteCount) {
    // A failed stream is flushed too: that only discards its bytes, so later small writes do not
    // make the buffer grow.
    if (file_.IsOpen() || !Ok()) Flush();
    if (used_ + byteCount > buffer_.size()) buffer_.resize(std::max(used_ + byteCount, 2 * buffer_.size()));
}

void tOutStream::Flush() {
    // Clearing used_ first means that bytes left over by an error are dropped, not tried again.
    auto pending = std::span(buffer_).first(std::exchange(used_, 0));
    while (Ok() && !pending.empty()) {
        const auto count = ::write(file_.Descriptor(), pending.data(), pending.size());
        if (count >= 0) {
            // The system may take fewer bytes than offered, so the loop goes on with the rest.
            pending = pending.subspan(count);
        } else if (errno != EINTR) {
            Fail(StatusOfWriteError(errno), errno);
        }
    }
}

void tOutStream::WriteZeros(int count) {
    for (; count > 0; --count) WriteU8(0);
}

void tOutStream::WriteShortString(std::string_view text) {
    text = text.substr(0, kMaxTextLength);
    WriteU8(static_cast<int>(text.size()));
    WriteChars(text);
}

void tOutStream::WriteStreamString(std::string_view text) {
    text = text.substr(0, std::numeric_limits<std::uint16_t>::max());
    WriteU16(static_cast<int>(text.size()));
    WriteChars(text);
}

void tOutStream::WriteTextField(std::string_view text, int fieldSize) {
    // One byte is kept for a closing zero: 10 characters in a field of 8 become 7 and a zero. The
    // field size must be at least 1.
    text = text.substr(0, fieldSize - 1);
    WriteChars(text);
    WriteZeros(fieldSize - static_cast<int>(text.size()));
}

void tOutStream::WriteCollectionHeader(std::size_t count, tCollectionShape shape) {
    constexpr int kMaxCount = std::numeric_limits<std::int16_t>::max();
    if (count > kMaxCount) return Fail(tStreamStatus::WriteError);

    const int step = std::max(shape.delta, 1);
    const int shortfall = std::max(static_cast<int>(count) - shape.limit, 0);
    WriteI16(static_cast<int>(count));
    // The limit grows by whole steps: a count of 23 with limit 20 and delta 5 has a shortfall of
    // 3, which rounds up to 5 and gives 25.
    WriteI16(std::min(shape.limit + (shortfall + step - 1) / step * step, kMaxCount));
    WriteI16(shape.delta);
}

}  // namespace zp

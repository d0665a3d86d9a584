/*
 * Reads from a file or from memory through one window of unread bytes. Small reads are copied
 * straight out of the window; larger ones go to ReadAcrossWindows, which calls Refill whenever the
 * window runs empty. The position is not stored but follows from windowEnd_ less the window's
 * size, so the two must change together. The first failure empties the window, which sends later
 * reads down the slow path, where they are filled with zeros.
 */
#include "engine/base/in_stream.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace zp {

tInStream::tInStream(std::span<const std::uint8_t> bytes) : memory_(bytes), size_(std::ssize(bytes)) {}

// Without O_NONBLOCK, opening a named pipe would wait for a writer.
tInStream::tInStream(const std::filesystem::path& path)
    : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    struct stat info {};
    if (!file_.IsOpen() || ::fstat(file_.Descriptor(), &info) != 0) {
        Fail(tStreamStatus::OpenError, errno);
    } else if (!S_ISREG(info.st_mode)) {
        // fstat succeeded here, so errno says nothing about this refusal.
        Fail(tStreamStatus::OpenError, EINVAL);
    } else {
        size_ = info.st_size;
    }
}

void tInStream::Fail(tStreamStatus status, int errorInfo) {
    if (!Ok()) return;
    status_ = status;
    errorInfo_ = errorInfo;
    // Must come before the window is emptied, as Position() subtracts the window's size; this
    // keeps the position where the failure happened.
    windowEnd_ = Position();
    window_ = {};
}

bool tInStream::Require(std::int64_t byteCount) {
    if (Check(byteCount >= 0) && byteCount > Remaining()) Fail(tStreamStatus::ReadPastEnd);
    return Ok();
}

void tInStream::Seek(std::int64_t position) {
    if (position < 0 || position > size_) Fail(tStreamStatus::ReadPastEnd);
    if (!Ok()) return;
    // A target inside the window only drops bytes from its front. Any other, such as a step back,
    // discards it, and the next read refills from there.
    if (position >= Position() && position <= windowEnd_) {
        window_ = window_.subspan(position - Position());
    } else {
        window_ = {};
        windowEnd_ = position;
    }
}

// Called only with an empty window, so windowEnd_ is the current position and resizing the buffer
// leaves no window pointing into old storage.
void tInStream::Refill() {
    constexpr std::size_t kBufferSize = 64 * 1024;
    if (file_.IsOpen()) {
        fileBuffer_.resize(std::min<std::size_t>(kBufferSize, Remaining()));
        const auto count = ::pread(file_.Descriptor(), fileBuffer_.data(), fileBuffer_.size(), windowEnd_);
        // The window stays empty, and the loop in ReadAcrossWindows comes round to try again.
        if (count < 0 && errno == EINTR) return;
        if (count < 0) return Fail(tStreamStatus::AccessError, errno);
        if (count == 0) return Fail(tStreamStatus::ReadPastEnd);
        window_ = std::span(fileBuffer_).first(count);
    } else {
        window_ = memory_.subspan(windowEnd_);
    }
    windowEnd_ += std::ssize(window_);
}

void tInStream::ReadAcrossWindows(std::span<std::uint8_t> destination) {
    while (!destination.empty() && Require(std::ssize(destination))) {
        if (window_.empty()) Refill();
        const std::size_t count = std::min(destination.size(), window_.size());
        Read(destination.first(count));
        destination = destination.subspan(count);
    }
    // Empty after a full read. If a refill fails midway, the bytes already copied stay and just
    // the rest becomes zeros.
    std::ranges::fill(destination, 0);
}

tBytes tInStream::ReadBytes(std::int64_t count) {
    if (!Require(count)) return {};
    tBytes bytes(count);
    Read(bytes);
    return bytes;
}

std::string tInStream::ReadChars(std::int64_t count) {
    if (!Require(count)) return {};
    std::string text(count, '\0');
    Read({reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    return text;
}

std::string tInStream::ReadTextField(int fieldSize) {
    const std::string field = ReadChars(fieldSize);
    // The last byte never counts as text: a field of 4 holding "ABCD" gives "ABC".
    return field.substr(0, std::min<std::size_t>(field.find('\0'), fieldSize - 1));
}

bool tInStream::BeginObject(tTypeId expected) {
    const tTypeId id = ReadTypeId();
    if (id != expected && id != tTypeId::Nil) Fail(tStreamStatus::UnknownType, static_cast<int>(id));
    return id == expected;
}

int tInStream::ReadCollectionHeader(tCollectionShape& shape) {
    const int count = ReadI16();
    shape.limit = ReadI16();
    shape.delta = ReadI16();
    return Require(count) ? count : 0;  // every item takes at least a byte
}

}  // namespace zp

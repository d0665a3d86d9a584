// The bounds-checked reader through which all outside bytes pass.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/file_handle.h"
#include "engine/base/stream_types.h"

namespace zp {

static_assert(std::endian::native == std::endian::little, "stored numbers are copied, not swapped");

using tBytes = std::vector<std::uint8_t>;

// Failure is sticky: after the first one every read gives zeros, so a loader reads on and checks once.
class tInStream {
public:
    // The bytes must outlive the stream.
    explicit tInStream(std::span<const std::uint8_t> bytes);
    explicit tInStream(tBytes&&) = delete;
    // The status is OpenError unless the path names a regular file that can be read.
    explicit tInStream(const std::filesystem::path& path);

    bool Ok() const { return status_ == tStreamStatus::Ok; }
    tStreamStatus Status() const { return status_; }
    // The system's error number, or the type id that was refused.
    int ErrorInfo() const { return errorInfo_; }

    void Fail(tStreamStatus status, int errorInfo = 0);

    // Fails as Damaged unless the condition holds; true while the stream is sound.
    bool Check(bool condition) {
        if (!condition) Fail(tStreamStatus::Damaged);
        return Ok();
    }

    // Fails as ReadPastEnd unless so many bytes are left. Call it before allocating for a stored count.
    bool Require(std::int64_t byteCount);

    std::int64_t Size() const { return size_; }
    std::int64_t Position() const { return windowEnd_ - std::ssize(window_); }
    std::int64_t Remaining() const { return Ok() ? size_ - Position() : 0; }
    void Seek(std::int64_t position);
    void Skip(std::int64_t byteCount) { Seek(Position() + byteCount); }

    std::uint8_t ReadU8() { return ReadValue<std::uint8_t>(); }
    std::uint16_t ReadU16() { return ReadValue<std::uint16_t>(); }
    std::int16_t ReadI16() { return ReadValue<std::int16_t>(); }
    std::uint32_t ReadU32() { return ReadValue<std::uint32_t>(); }
    std::int32_t ReadI32() { return ReadValue<std::int32_t>(); }
    float ReadSingle() { return ReadValue<float>(); }
    double ReadReal() { return ReadValue<double>(); }
    bool ReadBool() { return ReadU8() != 0; }

    void Read(std::span<std::uint8_t> destination) {
        if (destination.empty()) return;
        if (destination.size() > window_.size()) return ReadAcrossWindows(destination);
        std::memcpy(destination.data(), window_.data(), destination.size());
        window_ = window_.subspan(destination.size());
    }

    // These are empty when fewer bytes are left.
    tBytes ReadBytes(std::int64_t count);
    std::string ReadChars(std::int64_t count);

    std::string ReadShortString() { return ReadChars(ReadU8()); }
    std::string ReadStreamString() { return ReadChars(ReadU16()); }
    // A zero-terminated text in a field of fixed size.
    std::string ReadTextField(int fieldSize);

    tTypeId ReadTypeId() { return tTypeId{ReadU16()}; }

    // Reads a type id: true for the expected one, false for nil. Any other fails the stream.
    bool BeginObject(tTypeId expected);

    // Reads an object; null for nil and after any failure. A single type has `kTypeId` and a constructor from
    // the stream. The base of a family has `static std::unique_ptr<T> Load(tTypeId, tInStream&)`, which gives
    // null for an id that is not of the family.
    template <class T>
    std::unique_ptr<T> Get();

    // Reads the count, limit and delta that begin a collection's record, and gives the count.
    int ReadCollectionHeader(tCollectionShape& shape);

    // Reads a collection object, leaving out nil items. A nil collection is an empty one.
    template <class T>
    std::vector<std::unique_ptr<T>> GetCollection(tCollectionShape& shape);

private:
    static constexpr int kMaxNesting = 32;

    template <class T>
    T ReadValue() {
        T value;
        Read({reinterpret_cast<std::uint8_t*>(&value), sizeof value});
        return value;
    }

    void ReadAcrossWindows(std::span<std::uint8_t> destination);
    void Refill();

    tFileHandle file_;
    tBytes fileBuffer_;
    std::span<const std::uint8_t> memory_;
    std::span<const std::uint8_t> window_;  // the unread bytes at hand; empty after a failure
    std::int64_t windowEnd_ = 0;            // the position just past them
    std::int64_t size_ = 0;
    tStreamStatus status_ = tStreamStatus::Ok;
    int errorInfo_ = 0;
    int nesting_ = 0;
};

template <class T>
std::unique_ptr<T> tInStream::Get() {
    const tTypeId id = ReadTypeId();
    if (id == tTypeId::Nil || !Check(nesting_ < kMaxNesting)) return nullptr;

    std::unique_ptr<T> object;
    ++nesting_;
    if constexpr (requires { T::kTypeId; }) {
        if (id == T::kTypeId) object = std::make_unique<T>(*this);
    } else {
        object = T::Load(id, *this);
    }
    --nesting_;

    if (!object) Fail(tStreamStatus::UnknownType, static_cast<int>(id));
    if (!Ok()) return nullptr;
    return object;
}

template <class T>
std::vector<std::unique_ptr<T>> tInStream::GetCollection(tCollectionShape& shape) {
    std::vector<std::unique_ptr<T>> items;
    if (!BeginObject(tTypeId::Collection)) return items;
    for (int left = ReadCollectionHeader(shape); left > 0 && Ok(); --left) {
        if (auto item = Get<T>()) items.push_back(std::move(item));
    }
    return items;
}

}  // namespace zp

// The writer of stored formats: field by field, little-endian.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/base/file_handle.h"
#include "engine/base/in_stream.h"
#include "engine/base/stream_types.h"

namespace zp {

// Failure is sticky: after the first one nothing more reaches the file, so a writer checks once, at the end.
class tOutStream {
public:
    // Collects the bytes in memory.
    tOutStream() = default;
    // Creates or empties the file; the status is OpenError when that fails.
    explicit tOutStream(const std::filesystem::path& path);
    // Writes to a file that the caller has opened.
    explicit tOutStream(tFileHandle file);

    bool Ok() const { return status_ == tStreamStatus::Ok; }
    tStreamStatus Status() const { return status_; }
    // The system's error number.
    int ErrorInfo() const { return errorInfo_; }

    void Fail(tStreamStatus status, int errorInfo = 0);

    // Writes what is buffered, waits until the disk has it and closes the file. Only then is a file complete.
    [[nodiscard]] tStreamStatus Close();

    // What a stream without a file has collected.
    tBytes Bytes() const { return {buffer_.begin(), buffer_.begin() + used_}; }

    void WriteU8(int value) { WriteValue(static_cast<std::uint8_t>(value)); }
    void WriteU16(int value) { WriteValue(static_cast<std::uint16_t>(value)); }
    void WriteI16(int value) { WriteValue(static_cast<std::int16_t>(value)); }
    void WriteU32(std::uint32_t value) { WriteValue(value); }
    void WriteI32(std::int32_t value) { WriteValue(value); }
    void WriteSingle(float value) { WriteValue(value); }
    void WriteReal(double value) { WriteValue(value); }
    void WriteBool(bool value) { WriteU8(value ? 1 : 0); }

    void Write(std::span<const std::uint8_t> bytes) {
        if (bytes.empty()) return;
        if (bytes.size() > buffer_.size() - used_) MakeRoom(bytes.size());
        std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
    }

    void WriteChars(std::string_view text) {
        Write({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    void WriteZeros(int count);

    // Each cuts a text that its length or its field cannot hold.
    void WriteShortString(std::string_view text);
    void WriteStreamString(std::string_view text);
    void WriteTextField(std::string_view text, int fieldSize);

    void WriteTypeId(tTypeId id) { WriteValue(id); }

    // Writes an object, or nil. Its type has `Store(tOutStream&) const`, and `kTypeId` or `GetTypeId()`.
    template <class T>
    void Put(const T* object);

    // Writes the count, limit and delta that begin a collection's record; the limit grows to hold the count.
    void WriteCollectionHeader(std::size_t count, tCollectionShape shape);

    // Writes a range of smart pointers as a collection object.
    template <class Range>
    void PutCollection(const Range& items, tCollectionShape shape);

private:
    template <class T>
    void WriteValue(T value) {
        Write({reinterpret_cast<const std::uint8_t*>(&value), sizeof value});
    }

    void MakeRoom(std::size_t byteCount);
    void Flush();

    tFileHandle file_;
    tBytes buffer_;
    std::size_t used_ = 0;
    tStreamStatus status_ = tStreamStatus::Ok;
    int errorInfo_ = 0;
};

template <class T>
void tOutStream::Put(const T* object) {
    if (!object) return WriteTypeId(tTypeId::Nil);
    if constexpr (requires { object->GetTypeId(); }) {
        WriteTypeId(object->GetTypeId());
    } else {
        WriteTypeId(T::kTypeId);
    }
    object->Store(*this);
}

template <class Range>
void tOutStream::PutCollection(const Range& items, tCollectionShape shape) {
    WriteTypeId(tTypeId::Collection);
    WriteCollectionHeader(std::size(items), shape);
    for (const auto& item : items) Put(item.get());
}

}  // namespace zp

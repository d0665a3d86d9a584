// Sole ownership of a file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace zp {

class tFileHandle {
public:
    tFileHandle() = default;
    explicit tFileHandle(int descriptor) : descriptor_(descriptor) {}
    tFileHandle(tFileHandle&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    tFileHandle& operator=(tFileHandle&& other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~tFileHandle() { Close(); }

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }

    // False, with errno set, when the system reports an error only now.
    bool Close() { return !IsOpen() || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_ = -1;
};

}  // namespace zp

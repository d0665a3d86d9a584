// A reference to a chart object that becomes null when the object is destroyed.
#pragma once

#include <memory>

namespace zp {

// The base of whatever a tWeakRef can refer to. A copy is another object, with a life of its own.
class tReferable {
public:
    tReferable& operator=(const tReferable&) = delete;

protected:
    tReferable() = default;
    tReferable(const tReferable&) {}
    ~tReferable() = default;

private:
    template <class T>
    friend class tWeakRef;

    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

template <class T>
class tWeakRef {
public:
    tWeakRef() = default;
    tWeakRef(T* object) : object_(object) {
        if (object) life_ = static_cast<const tReferable*>(object)->life_;
    }

    T* Get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace zp

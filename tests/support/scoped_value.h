// Keeps a test from leaving a changed global behind.
#pragma once

#include <utility>

namespace zp::test {

// Gives a global a value, and puts the old one back at the end of the scope.
template <class T>
class tScopedValue {
public:
    explicit tScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    tScopedValue(T& variable, T value) : tScopedValue(variable) { variable = std::move(value); }
    tScopedValue(const tScopedValue&) = delete;
    tScopedValue& operator=(const tScopedValue&) = delete;
    ~tScopedValue() { variable_ = std::move(saved_); }

private:
    T& variable_;
    T saved_;
};

}  // namespace zp::test

// How a control reads and writes the value that it stands for.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "dialogs/zpwdlgs.h"

namespace zp::dlg {

// A variable or a field of a record converts to its binding, and must outlive it.
template <class T>
struct tBinding {
    std::function<T()> get;
    std::function<void(T)> set;

    tBinding(std::function<T()> getter, std::function<void(T)> setter)
        : get(std::move(getter)), set(std::move(setter)) {}
    template <class U>
    requires std::integral<U> || std::same_as<U, T> tBinding(U& variable)
        : get([&variable] { return static_cast<T>(variable); }),
          set([&variable](T value) { variable = static_cast<U>(value); }) {}
    template <class U>
    tBinding(tPacked<U>& field)
        : get([&field] { return static_cast<T>(field); }),
          set([&field](T value) { field = static_cast<U>(value); }) {}

    // The same binding, with something to be done after each change.
    tBinding Then(std::function<void()> consequence) const {
        return {get, [store = set, consequence = std::move(consequence)](T value) {
                    store(value);
                    consequence();
                }};
    }
};

// A flag word, or any other set of bits.
using tBits = tBinding<std::uint32_t>;

inline tBinding<bool> Flag(const tBits& word, std::uint32_t bit) {
    return {[=] { return (word.get() & bit) != 0; },
            [=](bool on) { word.set(on ? word.get() | bit : word.get() & ~bit); }};
}

// One of several choices, each marked by a bit of its own but for one that is marked by none. The first bit
// that is set wins. A change clears the bits of all choices, and those of `alsoCleared`.
inline tBinding<int> FlagChoice(const tBits& word, std::vector<std::uint32_t> bits,
                                std::uint32_t alsoCleared = 0) {
    std::uint32_t cleared = alsoCleared;
    for (const std::uint32_t bit : bits) cleared |= bit;

    const auto get = [=] {
        auto found = std::ranges::find_if(bits, [&](std::uint32_t bit) { return (word.get() & bit) != 0; });
        if (found == bits.end()) found = std::ranges::find(bits, 0u);
        return static_cast<int>(found - bits.begin());
    };
    return {get, [=](int index) { word.set((word.get() & ~cleared) | bits[index]); }};
}

// The number that the adjacent bits of `mask` hold.
inline tBinding<int> BitField(const tBits& word, std::uint32_t mask) {
    const int shift = std::countr_zero(mask);
    return {[=] { return static_cast<int>((word.get() & mask) >> shift); },
            [=](int value) { word.set((word.get() & ~mask) | static_cast<std::uint32_t>(value) << shift); }};
}

// Two choices, of which the first stands for true.
inline tBinding<int> TrueOrFalse(tBoolean& field) {
    return {[&field] { return field ? 0 : 1; }, [&field](int index) { field = index == 0; }};
}

}  // namespace zp::dlg

// Random choices that follow from a seed alone, whatever the standard library.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace zp::test {

class tDice {
public:
    void Seed(int run, int step) {
        std::seed_seq seeds{run, step};
        engine_.seed(seeds);
    }

    int Below(int limit) { return static_cast<int>(engine_() % limit); }
    int Between(int first, int last) { return first + Below(last - first + 1); }
    bool OneIn(int count) { return Below(count) == 0; }

    // There must be something to pick.
    template <class Range>
    auto Pick(const Range& choices) {
        return std::begin(choices)[Below(static_cast<int>(std::size(choices)))];
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return Pick<std::initializer_list<T>>(choices);
    }

private:
    std::mt19937 engine_;
};

}  // namespace zp::test

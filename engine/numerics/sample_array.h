// The working stores of the numerical routines: a block of samples, and a list of points.
#pragma once

#include <span>
#include <vector>

namespace zp {

// The capacity is fixed. Slots that were never written hold 0, and so does every index outside the capacity.
class tSampleArray {
public:
    explicit tSampleArray(int capacity);
    explicit tSampleArray(std::vector<double> values);  // full

    int Capacity() const { return static_cast<int>(slots_.size()); }
    int Count() const { return count_; }

    double Get(int index) const { return Holds(index) ? slots_[index] : 0.0; }

    // False, and nothing changes, when there is no room. Put raises the count to include the index.
    bool Append(double value) { return Put(count_, value); }
    bool Put(int index, double value);

    std::span<const double> Values() const { return std::span(slots_).first(count_); }
    std::span<double> Values() { return std::span(slots_).first(count_); }

    // The first `count` slots, which all count as values from now on. The count must be within the capacity.
    std::span<double> Extend(int count);

    void Sort();

    // These sort the values. All four give the one value of an array of one, and 0 for an empty array.
    double Median();
    double LowerQuartile();
    double UpperQuartile();
    double QuartileRange();  // between mid-points, so not the difference of the two above

private:
    bool Holds(int index) const { return index >= 0 && index < Capacity(); }
    double Ranked(int rank) const;

    std::vector<double> slots_;
    int count_ = 0;
};

class tXYArray {
public:
    explicit tXYArray(int capacity) : x_(capacity), y_(capacity) {}

    int Capacity() const { return x_.Capacity(); }
    int Count() const { return x_.Count(); }

    double X(int index) const { return x_.Get(index); }
    double Y(int index) const { return y_.Get(index); }
    std::span<const double> Xs() const { return x_.Values(); }
    std::span<const double> Ys() const { return y_.Values(); }

    bool Append(double x, double y) { return x_.Append(x) && y_.Append(y); }

    // Points of equal x keep their order.
    void SortByX();

    // For points sorted by x: the power of two that brings the span of x to between 1 and 2. Curves worked
    // out in x divided by it are the same in any unit of x, and neither the squares of distances nor a
    // spline's second derivatives leave the doubles.
    int SpanExponent() const;

private:
    tSampleArray x_;
    tSampleArray y_;
};

}  // namespace zp

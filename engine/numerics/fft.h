// Fast Fourier transforms, and the smoothing of equally spaced values with them.
//
// The forward transform uses exp(+2 pi i jk / n). The inverse is normalised, so it undoes the forward one.
#pragma once

#include "engine/numerics/sample_array.h"

namespace zp {

// The smallest power of two that is not below n; at most 2^30.
int NextPowerOfTwo(int n);

// Both transforms work in place on 2n values. They return false, and leave the data alone, unless n is a
// power of two from 2 upwards and the array has room.

// The values are n pairs of a real and an imaginary part.
bool ComplexFFT(int n, bool inverse, tSampleArray& data);

// The transform of 2n real values is F(0), F(n), and then the real and imaginary parts of F(1) to F(n - 1).
bool RealFFT(int n, bool inverse, tSampleArray& data);

// The power of two to which n values are padded, so that a window of `pts` points does not wrap around.
int FFTPaddedLength(int n, double pts);

// Smooths the first n values over a window of `pts` points. False, and the data are left alone, when the
// capacity is below the padded length.
bool FFTSmooth(int n, int capacity, double pts, tSampleArray& data);

}  // namespace zp

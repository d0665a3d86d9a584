#include "engine/numerics/fft.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/base/maths.h"

namespace zp {
namespace {

using tComplex = std::complex<double>;

constexpr int kLargestPowerOfTwo = 1 << 30;

// Interleaved real and imaginary parts, seen as complex numbers.
class tComplexView {
public:
    explicit tComplexView(std::span<double> parts) : parts_(parts) {}

    tComplex operator[](int k) const { return {parts_[2 * k], parts_[2 * k + 1]}; }
    void Set(int k, tComplex z) const {
        parts_[2 * k] = z.real();
        parts_[2 * k + 1] = z.imag();
    }

private:
    std::span<double> parts_;
};

bool CanTransform(int n, const tSampleArray& data) {
    return n >= 2 && std::has_single_bit(static_cast<unsigned>(n)) && n <= data.Capacity() / 2;
}

// The rotation by k / n of half a turn. The quarter turn is exact, so that simple data give clean zeros.
tComplex HalfTurnPart(int k, int n, bool inverse) {
    const tComplex rotation = 2 * k == n ? tComplex(0, 1) : std::polar(1.0, std::numbers::pi * k / n);
    return inverse ? std::conj(rotation) : rotation;
}

void PermuteByReversedBits(tComplexView z, int n) {
    for (int i = 1; i < n; ++i) {
        int reversed = 0;
        for (int bit = 1; bit < n; bit *= 2) reversed = 2 * reversed + ((i & bit) != 0);
        if (i >= reversed) continue;
        const tComplex held = z[i];
        z.Set(i, z[reversed]);
        z.Set(reversed, held);
    }
}

// Real values taken in pairs as complex ones give the spectra of the even and of the odd values at once. This
// turns that mixture into the spectrum of the whole series, or back.
void Recombine(std::span<double> parts, bool inverse) {
    const int n = static_cast<int>(parts.size() / 2);
    const tComplexView z(parts);
    const tComplex oddFactor(0, inverse ? 0.5 : -0.5);
    for (int k = 1; k <= n / 2; ++k) {
        const tComplex mirrored = std::conj(z[n - k]);
        const tComplex even = 0.5 * (z[k] + mirrored);
        const tComplex odd = HalfTurnPart(k, n, inverse) * oddFactor * (z[k] - mirrored);
        z.Set(k, even + odd);
        z.Set(n - k, std::conj(even - odd));
    }
    z.Set(0, (inverse ? 0.5 : 1.0) * tComplex(parts[0] + parts[1], parts[0] - parts[1]));
}

}  // namespace

int NextPowerOfTwo(int n) {
    return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::clamp(n, 1, kLargestPowerOfTwo))));
}

bool ComplexFFT(int n, bool inverse, tSampleArray& data) {
    if (!CanTransform(n, data)) return false;
    const auto parts = data.Extend(2 * n);
    const tComplexView z(parts);
    PermuteByReversedBits(z, n);
    for (int half = 1; half < n; half *= 2) {
        for (int k = 0; k < half; ++k) {
            const tComplex rotation = HalfTurnPart(k, half, inverse);
            for (int i = k; i < n; i += 2 * half) {
                const tComplex even = z[i];
                const tComplex odd = rotation * z[i + half];
                z.Set(i, even + odd);
                z.Set(i + half, even - odd);
            }
        }
    }
    if (inverse) {
        for (double& part : parts) part /= n;
    }
    return true;
}

bool RealFFT(int n, bool inverse, tSampleArray& data) {
    if (!CanTransform(n, data)) return false;
    const auto parts = data.Extend(2 * n);
    if (inverse) Recombine(parts, inverse);
    ComplexFFT(n, inverse, data);
    if (!inverse) Recombine(parts, inverse);
    return true;
}

int FFTPaddedLength(int n, double pts) {
    return NextPowerOfTwo(n + std::max(RoundLong(pts + 1), 0));
}

bool FFTSmooth(int n, int capacity, double pts, tSampleArray& data) {
    const int padded = FFTPaddedLength(n, pts);
    if (n < 2 || padded > capacity || !CanTransform(padded / 2, data)) return false;
    const auto y = data.Extend(padded);

    // Without the line through both ends the series joins its padding with no step.
    const auto trend = [n, first = y[0], last = y[n - 1]](int i) {
        return std::lerp(first, last, i / (n - 1.0));
    };
    for (int i = 0; i < n; ++i) y[i] -= trend(i);
    std::ranges::fill(y.subspan(n), 0.0);

    RealFFT(padded / 2, false, data);
    const auto gain = [=](int frequency) { return std::max(1 - MathSqr(pts * frequency / padded), 0.0); };
    y[1] *= gain(padded / 2);
    for (int i = 2; i < padded; ++i) y[i] *= gain(i / 2);
    RealFFT(padded / 2, true, data);

    for (int i = 0; i < n; ++i) y[i] += trend(i);
    return true;
}

}  // namespace zp

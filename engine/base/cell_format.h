// The display format word and the state byte that every cell carries.
#pragma once

#include <cstdint>

namespace zp {

// The values of these enumerations are already in their place in the word, so no shifting is
// needed.
enum class tNumberStyle : std::uint16_t {
    General = 0x00,
    Fixed = 0x10,
    Scientific = 0x20,
    Significant = 0x30
};
enum class tNumberAlign : std::uint16_t { Left = 0x00, Right = 0x40, Centre = 0x80, DecimalPoint = 0xC0 };
enum class tTextAlign : std::uint16_t { Left = 0x000, Right = 0x100, Centre = 0x200 };

// For example, 0x0152 means 2 digits, Fixed, numbers right and text right. The bits above 0x03FF
// belong to no field and survive every change.
struct tCellFormat {
    static constexpr std::uint16_t kDigitsMask = 0x000F;
    static constexpr std::uint16_t kStyleMask = 0x0030;
    static constexpr std::uint16_t kNumberAlignMask = 0x00C0;
    static constexpr std::uint16_t kTextAlignMask = 0x0300;
    static constexpr int kMaxDigits = 15;

    std::uint16_t word = 0;

    constexpr int Digits() const { return word & kDigitsMask; }
    constexpr tNumberStyle Style() const { return tNumberStyle(word & kStyleMask); }
    constexpr tNumberAlign NumberAlign() const { return tNumberAlign(word & kNumberAlignMask); }
    constexpr tTextAlign TextAlign() const {
        // Both bits set name no alignment and read as Left. The word itself stays as it is, so
        // such a format still compares unequal to one with 0 there.
        const int bits = word & kTextAlignMask;
        return bits == kTextAlignMask ? tTextAlign::Left : tTextAlign(bits);
    }

    // Digits beyond kMaxDigits are masked, not limited: 17 becomes 1.
    constexpr tCellFormat WithDigits(int digits) const { return Replaced(kDigitsMask, digits); }
    constexpr tCellFormat With(tNumberStyle style) const { return Replaced(kStyleMask, int(style)); }
    constexpr tCellFormat With(tNumberAlign align) const { return Replaced(kNumberAlignMask, int(align)); }
    constexpr tCellFormat With(tTextAlign align) const { return Replaced(kTextAlignMask, int(align)); }

    bool operator==(const tCellFormat&) const = default;

private:
    // Masking the new bits too keeps an oversized value out of the neighbouring fields. Setting
    // Scientific on 0x0152 clears 0x0030, leaving 0x0142, and gives 0x0162.
    constexpr tCellFormat Replaced(std::uint16_t mask, int bits) const {
        return {static_cast<std::uint16_t>((word & ~mask) | (bits & mask))};
    }
};

// Also the result flags of an evaluation.
using tCellState = std::uint8_t;
inline constexpr tCellState CS_ERROR = 1;
inline constexpr tCellState CS_NOT_AVAILABLE = 2;
inline constexpr tCellState CS_EVALUATED = 4;  // a constant that a formula or a procedure wrote
// A mask for testing either flag with &, so a comparison with == would miss a cell that has only
// one.
inline constexpr tCellState CS_NO_VALUE = CS_ERROR | CS_NOT_AVAILABLE;

}  // namespace zp

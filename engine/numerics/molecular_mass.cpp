/*
 * Adds up the mass of a formula from left to right: each pass reads one element symbol, looks up
 * its mass and multiplies it by the count behind it. The two readers share one position in the
 * text, so the symbol must be read before its count.
 */
#include "engine/numerics/molecular_mass.h"

#include <algorithm>

#include "engine/base/text.h"

namespace zp {
namespace {

struct tElement {
    std::string_view symbol;
    double mass;
};

// In order of atomic number.
constexpr tElement kElements[] = {
    {"H", 1.008},   {"He", 4},      {"Li", 6.94},   {"Be", 9.01},   {"B", 10.81},   {"C", 12.01},
    {"N", 14.01},   {"O", 16},      {"F", 19},      {"Ne", 20.18},  {"Na", 22.99},  {"Mg", 24.31},
    {"Al", 26.98},  {"Si", 28.09},  {"P", 30.97},   {"S", 32.06},   {"Cl", 35.45},  {"Ar", 39.95},
    {"K", 39.1},    {"Ca", 40.08},  {"Sc", 44.96},  {"Ti", 47.9},   {"V", 50.94},   {"Cr", 52},
    {"Mn", 54.94},  {"Fe", 55.85},  {"Co", 58.93},  {"Ni", 58.71},  {"Cu", 63.55},  {"Zn", 65.38},
    {"Ga", 69.72},  {"Ge", 72.59},  {"As", 74.92},  {"Se", 78.96},  {"Br", 79.9},   {"Kr", 83.9},
    {"Rb", 85.47},  {"Sr", 87.62},  {"Y", 88.91},   {"Zr", 91.22},  {"Nb", 92.91},  {"Mo", 95.94},
    {"Tc", 98.91},  {"Ru", 101.07}, {"Rh", 102.91}, {"Pd", 106.4},  {"Ag", 107.87}, {"Cd", 112.4},
    {"In", 114.82}, {"Sn", 118.69}, {"Sb", 121.75}, {"Te", 127.6},  {"I", 126.9},   {"Xe", 131.3},
    {"Cs", 132.91}, {"Ba", 137.34}, {"La", 138.91}, {"Ce", 140.12}, {"Pr", 140.91}, {"Nd", 144.24},
    {"Pm", 145},    {"Sm", 150.4},  {"Eu", 151.96}, {"Gd", 157.25}, {"Tb", 158.93}, {"Dy", 162.5},
    {"Ho", 164.93}, {"Er", 167.26}, {"Tm", 168.93}, {"Yb", 173.04}, {"Lu", 174.97}, {"Hf", 178.49},
    {"Ta", 180.95}, {"W", 183.85},  {"Re", 186.2},  {"Os", 190.2},  {"Ir", 192.22}, {"Pt", 195.09},
    {"Au", 196.97}, {"Hg", 200.59}, {"Tl", 204.37}, {"Pb", 207.2},  {"Bi", 208.98}, {"Po", 209},
    {"At", 210},    {"Rn", 222},    {"Fr", 223},    {"Ra", 226},    {"Ac", 227},    {"Th", 232.04},
    {"Pa", 231.04}, {"U", 238.03},  {"Np", 237.05}, {"Pu", 244},    {"Am", 243},    {"Cm", 247},
    {"Bk", 247},    {"Cf", 251},    {"Es", 254},    {"Fm", 257},    {"Md", 258},    {"No", 255},
    {"Lr", 256},
};

// The position must lie inside the formula. It moves on by one or two characters even when the
// symbol is unknown.
std::optional<double> ReadElementMass(std::string_view formula, std::size_t& position) {
    const char next = position + 1 < formula.size() ? formula[position + 1] : '\0';
    // A lower-case letter belongs to the character before it, so "Co" is cobalt but "CO" is carbon
    // and oxygen. A pair that is not in the table is not tried again as one letter: "Cx" fails.
    const std::string_view symbol = formula.substr(position, next >= 'a' && next <= 'z' ? 2 : 1);
    position += symbol.size();
    const auto* element = std::ranges::find(kElements, symbol, &tElement::symbol);
    if (element == std::end(kElements)) return std::nullopt;
    return element->mass;
}

std::optional<int> ReadCount(std::string_view formula, std::size_t& position) {
    const std::string_view digits = ScanToken(formula, position, "", "123456789", "0123456789");
    // An element with no count stands for one atom.
    return digits.empty() ? 1 : StrToInt(digits);
}

}  // namespace

std::optional<double> MolecularMass(std::string_view formula) {
    double total = 0;
    // Blanks are skipped only at the front. In an empty or blank formula the search gives npos,
    // which is not below the size, so the loop is passed over and the mass is 0.
    for (std::size_t position = formula.find_first_not_of(kBlanks); position < formula.size();) {
        const std::optional<double> mass = ReadElementMass(formula, position);
        const std::optional<int> count = ReadCount(formula, position);
        if (!mass || !count) return std::nullopt;
        // "H2O" adds 2 * 1.008 and then 1 * 16, which makes 18.016.
        total += *mass * *count;
    }
    return total;
}

}  // namespace zp

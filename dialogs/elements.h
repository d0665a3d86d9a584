// The elements of the periodic table.
#pragma once

#include <iterator>

namespace zp::dlg {

// One row of the table below. It holds no atomic number: the position is the number, less one, so
// element 26 is read from index 25. A row put in or taken out in the middle would renumber all
// that follow and shift them in the element grid.
struct tElementData {
    // Name and symbol point to string literals, which last as long as the program, so nobody frees
    // them and copies of a row may share them.
    const char* name;
    // One to three letters. The element grid takes the width of "Unq" as the measure for its
    // cells, so a longer symbol might not fit.
    const char* symbol;
    // Given to three decimals at most, and as a whole number for many elements.
    double mass;  // relative atomic mass
};

// In the order of their atomic numbers.
// clang-format off
inline constexpr tElementData PeriodicElements[] = {
    {"Hydrogen", "H", 1.008}, {"Helium", "He", 4}, {"Lithium", "Li", 6.94},
    {"Beryllium", "Be", 9.01}, {"Boron", "B", 10.81}, {"Carbon", "C", 12.01},
    {"Nitrogen", "N", 14.01}, {"Oxygen", "O", 16}, {"Fluorine", "F", 19},
    {"Neon", "Ne", 20.18}, {"Sodium", "Na", 22.99}, {"Magnesium", "Mg", 24.31},
    {"Aluminium", "Al", 26.98}, {"Silicon", "Si", 28.09}, {"Phosphorus", "P", 30.97},
    {"Sulfur", "S", 32.06}, {"Chlorine", "Cl", 35.45}, {"Argon", "Ar", 39.95},
    {"Potassium", "K", 39.1}, {"Calcium", "Ca", 40.08}, {"Scandium", "Sc", 44.96},
    {"Titanium", "Ti", 47.9}, {"Vanadium", "V", 50.94}, {"Chromium", "Cr", 52},
    {"Manganese", "Mn", 54.94}, {"Iron", "Fe", 55.85}, {"Cobalt", "Co", 58.93},
    {"Nickel", "Ni", 58.71}, {"Copper", "Cu", 63.55}, {"Zinc", "Zn", 65.38},
    {"Gallium", "Ga", 69.72}, {"Germanium", "Ge", 72.59}, {"Arsenic", "As", 74.92},
    {"Selenium", "Se", 78.96}, {"Bromine", "Br", 79.9}, {"Krypton", "Kr", 83.9},
    {"Rubidium", "Rb", 85.47}, {"Strontium", "Sr", 87.62}, {"Yttrium", "Y", 88.91},
    {"Zirconium", "Zr", 91.22}, {"Niobium", "Nb", 92.91}, {"Molybdenum", "Mo", 95.94},
    {"Technetium", "Tc", 98.91}, {"Ruthenium", "Ru", 101.07}, {"Rhodium", "Rh", 102.91},
    {"Palladium", "Pd", 106.4}, {"Silver", "Ag", 107.87}, {"Cadmium", "Cd", 112.4},
    {"Indium", "In", 114.82}, {"Tin", "Sn", 118.69}, {"Antimony", "Sb", 121.75},
    {"Tellurium", "Te", 127.6}, {"Iodine", "I", 126.9}, {"Xenon", "Xe", 131.3},
    {"Cesium", "Cs", 132.91}, {"Barium", "Ba", 137.34}, {"Lanthanum", "La", 138.91},
    {"Cerium", "Ce", 140.12}, {"Praseodymium", "Pr", 140.91}, {"Neodymium", "Nd", 144.24},
    {"Promethium", "Pm", 145}, {"Samarium", "Sm", 150.4}, {"Europium", "Eu", 151.96},
    {"Gadolinium", "Gd", 157.25}, {"Terbium", "Tb", 158.93}, {"Dysprosium", "Dy", 162.5},
    {"Holmium", "Ho", 164.93}, {"Erbium", "Er", 167.26}, {"Thulium", "Tm", 168.93},
    {"Ytterbium", "Yb", 173.04}, {"Lutetium", "Lu", 174.97}, {"Hafnium", "Hf", 178.49},
    {"Tantalum", "Ta", 180.95}, {"Tungsten", "W", 183.85}, {"Rhenium", "Re", 186.2},
    {"Osmium", "Os", 190.2}, {"Iridium", "Ir", 192.22}, {"Platinum", "Pt", 195.09},
    {"Gold", "Au", 196.97}, {"Mercury", "Hg", 200.59}, {"Thallium", "Tl", 204.37},
    {"Lead", "Pb", 207.2}, {"Bismuth", "Bi", 208.98}, {"Polonium", "Po", 209},
    {"Astatine", "At", 210}, {"Radon", "Rn", 222}, {"Francium", "Fr", 223},
    {"Radium", "Ra", 226}, {"Actinium", "Ac", 227}, {"Thorium", "Th", 232.04},
    {"Protactinium", "Pa", 231.04}, {"Uranium", "U", 238.03}, {"Neptunium", "Np", 237.05},
    {"Plutonium", "Pu", 244}, {"Americium", "Am", 243}, {"Curium", "Cm", 247},
    {"Berkelium", "Bk", 247}, {"Californium", "Cf", 251}, {"Einsteinium", "Es", 254},
    {"Fermium", "Fm", 257}, {"Mendelevium", "Md", 258}, {"Nobelium", "No", 255},
    {"Lawrencium", "Lr", 256}, {"Unnilquadium", "Unq", 257}, {"Unnilpentium", "Unp", 260},
    {"Unnilhexium", "Unh", 263}, {"Unnilseptium", "Uns", 262}, {"Unniloctium", "Uno", 265},
    {"Unnilennium", "Une", 266},
};
// clang-format on

inline constexpr int kElementCount = std::size(PeriodicElements);
// Catches a row that is lost or added, but not two that are swapped. The count is also the highest
// number that the element grid accepts. Its layout puts the run from 104 at column 3, so 109
// stands at column 8; that row has room up to 118 at column 17, and 119 would fall outside the 18
// columns. Raising the count therefore means looking at the layout too.
static_assert(kElementCount == 109);

}  // namespace zp::dlg

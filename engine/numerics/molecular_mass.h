// The relative molecular mass of a chemical formula.
#pragma once

#include <optional>
#include <string_view>

namespace zp {

// The formula is a run of element symbols, each with an optional count, such as "C6H12O6". Anything else,
// brackets and blanks between the elements included, makes it unreadable.
std::optional<double> MolecularMass(std::string_view formula);

}  // namespace zp

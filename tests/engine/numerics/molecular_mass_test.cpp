/*
 * Checks that symbols with optional counts add up to a mass, and that other text gives no value.
 */
#include "engine/numerics/molecular_mass.h"

#include <gtest/gtest.h>

namespace zp {
namespace {

TEST(MolecularMass, AddsUpTheElements) {
    constexpr struct {
        const char* formula;
        double mass;
    } kCases[] = {{"H2O", 18.016}, {" \tNaCl", 58.44}, {"C6H12O6", 180.156},
                  {"Co", 58.93},   {"CO", 28.01},      {"Lr10", 2560},
                  {"", 0},         {"  ", 0}};
    // A refusal becomes -1, so it cannot be mistaken for the mass 0 of an empty formula.
    for (const auto& [formula, mass] : kCases) {
        EXPECT_NEAR(MolecularMass(formula).value_or(-1), mass, 1e-9) << formula;
    }
}

TEST(MolecularMass, RefusesAnythingButSymbolsAndCounts) {
    for (const char* formula : {"Xx", "H0", "h2o", "H2 O", "Ca(OH)2", "2H", "H32767", "H99999999999"}) {
        EXPECT_FALSE(MolecularMass(formula)) << formula;
    }
}

}  // namespace
}  // namespace zp

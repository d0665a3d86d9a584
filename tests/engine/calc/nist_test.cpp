// The NIST Statistical Reference Datasets, from typed formulas. Each test records the correct digits reached.
#include <algorithm>
#include <sstream>

#include "tests/engine/calc/formula_sheet.h"
#include "tests/support/test_files.h"

namespace zp {
namespace {

// Loads a dataset into the columns from A on, runs a typed formula over it and measures how many
// digits agree with the certified values. Load has to come before Run, because Fill clears the
// sheet. ExpectDigits keeps the worst agreement of a column of results, records it as a test
// property and fails below the wanted number.
class Nist : public test::tFormulaSheet {
protected:
    // A regression set has y in column A and x in column B.
    void Load(const std::string& name, int columnCount) {
        constexpr int kHeaderLines = 60;
        std::istringstream in(test::ReadFile(test::TestDataPath("nist/" + name)));
        std::string line;
        for (int i = 0; i < kHeaderLines; ++i) std::getline(in, line);
        tColumns columns(columnCount);
        double value = 0;
        // Deals the numbers out in turn: with two columns the first goes to A1, the second to B1,
        // the third to A2. Reading ends at the first text that is not a number.
        for (int i = 0; in >> value; ++i) columns[i % columnCount].push_back(value);
        EXPECT_FALSE(columns.back().empty()) << name;
        Fill(columns);
    }

    // From the address downwards. A certified value of 0 counts the decimals that are right.
    void ExpectDigits(const std::string& label, std::string_view address,
                      const std::vector<double>& certified, double wanted) {
        // An exact match has an infinite logarithm, so 15, about what a double can carry, is the
        // cap.
        double digits = 15;
        for (tCellPosition cell = test::At(address); const double value : certified) {
            const double error = sheet.GetValue(cell.column, cell.row++).value() - value;
            // A result of 2.002 for a certified 2 has a relative error of 0.001 and counts as 3
            // digits.
            digits = std::min(digits, -std::log10(std::abs(value == 0 ? error : error / value)));
        }
        RecordProperty(label, std::to_string(digits));
        EXPECT_GE(digits, wanted) << label;
    }
};

TEST_F(Nist, MeanAndStandardDeviation) {
    // The deviation of NumAcc4 is 0.1 on values near 1e7, where doubles lie about 2e-9 apart, so
    // no more than some 8 digits can be asked of it.
    const struct {
        std::string name;
        double mean, deviation, digits;
    } sets[] = {{"NumAcc4", 10000000.2, 0.1, 8}, {"Michelso", 299.8524, 0.0790105478190518, 13}};
    for (const auto& [name, mean, deviation, digits] : sets) {
        Load(name + ".txt", 1);
        Run("C1", "=mean(A)");
        Run("C2", "=stddev(A)");
        ExpectDigits(name + ".mean", "C1", {mean}, 15);
        ExpectDigits(name + ".deviation", "C2", {deviation}, digits);
    }
}

TEST_F(Nist, PolynomialRegression) {
    const struct {
        std::string name;
        std::vector<double> coefficients, errors;
        double rSquared;
    } sets[] = {
        {"Norris",
         {-0.262323073774029, 1.00211681802045},
         {0.232818234301152, 0.429796848199937e-3},
         0.999993745883712},
        {"Pontius",
         {0.673565789473684e-3, 0.732059160401003e-6, -0.316081871345029e-14},
         {0.107938612033077e-3, 0.157817399981659e-9, 0.486652849992036e-16},
         0.999999900178537},
        {"Wampler1", std::vector<double>(6, 1), std::vector<double>(6, 0), 1},
    };
    for (const auto& [name, coefficients, errors, rSquared] : sets) {
        Load(name + ".dat", 2);
        // The degree is one less than the number of coefficients: 1 for Norris, 2 for Pontius, 5
        // for Wampler1. Coefficients then stand from E3 down by rising power, with their errors
        // beside them in F.
        Run("D1", "=regression(A,B," + std::to_string(coefficients.size() - 1) + ")");
        ExpectDigits(name + ".r2", "E2", {rSquared}, 14);
        ExpectDigits(name + ".coefficients", "E3", coefficients, 12);
        ExpectDigits(name + ".errors", "F3", errors, 12);
    }
}

// Without an intercept r-squared is measured against y = 0.
TEST_F(Nist, LineThroughTheOrigin) {
    Load("NoInt1.dat", 2);
    Run("D1", "=regression(A,B,0)");
    ExpectDigits("NoInt1.r2", "E2", {0.999365492298663}, 14);
    ExpectDigits("NoInt1.slope", "E3", {2.07438016528926}, 14);
}

}  // namespace
}  // namespace zp

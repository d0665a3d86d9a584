/*
 * Checks how a worksheet is written to a byte stream and read back. Stored and Loaded are the two
 * directions, and SampleWith makes a damaged variant of the hand-made listing by replacing a piece
 * of it before it becomes bytes. The tests compare bytes exactly, try damage that must be refused
 * or mended, and finally change bytes at random to see that what still loads can be used and saved
 * again.
 */
#include <algorithm>
#include <random>

#include "engine/base/out_stream.h"
#include "tests/support/test_files.h"
#include "tests/support/test_sheets.h"

namespace zp::test {
namespace {

// Worked out by hand for the sheet that FillSample makes.
const std::string kSample = R"(
    BA04 0200 'S1'
    3200 4600 0800 'Arial' 00000000000000000000000000000000000000000000000000000000
    0C00 9001 0000 1F00 1400 1400 0A00 1400 0610 0110 0000000000000000
    0200 4100  0100 0200  0000 0000  0000 0000  0000 0000
    0100 0000 0000 0000 0000 0000 0000  00000000000000000000000000000000
    BC04 4600 FFFF 0800 0000  BB04 1200 0A00 0B00 0000 0000  0000
    BC04 4600 0000 0C00 0000  BB04 2300 0600 0700 0000 BB04 2200 0400 0500 0000 0000
        BD04 0000 0000
            0000 B404 4600 00 000000000000F83F
            0100 B204 4600 00 02 'hi'
            0200 B304 4600 00 '-' FFFF
        BD04 4000 0000
            0100 B104 0700 00 FFFF
        0000
    BC04 4600 0200 0800 0000  0000
        BD04 0000 0000
            0000 B504 4600 00 000000000000F8BF 18 0200 0000 1200
                05 7800 FEFF 0000 FEFF 0000 0200 0000 12 0F 01 FFFF
        0000
    0000)";

// Changing anything here means changing the listing above too, since the two are compared byte for
// byte.
void FillSample(tTestSheet& sheet) {
    sheet.Enter("A1", "1.5");
    sheet.Enter("A2", "hi");
    sheet.Enter("A3", "'-");
    // An empty cell that holds a format counts as a cell: it makes row 65, counted from 0, the
    // last used row.
    sheet.PutCell(0, 65, std::make_unique<tCellEmpty>(tCellFormat{7}));
    sheet.Enter("C1", "=-A1");
    sheet.SetColumnWidth(0, 12);
    sheet.SetRangeFormat(Range("A5..A6"), {0x22});
    sheet.SetRangeFormat(Range("A7..A8"), {0x23});
    sheet.SetRangeFormat(Range("11..12"), {0x12});
    sheet.View().current = At("B3");
}

tBytes Stored(const tWorksheet& sheet) {
    tOutStream out;
    out.Put(&sheet);
    return out.Bytes();
}

// A null result means that the record was refused. If a sheet does come back, the stream must not
// have failed on the way.
std::unique_ptr<tWorksheet> Loaded(const tBytes& bytes) {
    tInStream in(bytes);
    auto sheet = in.Get<tWorksheet>();
    EXPECT_TRUE(!sheet || in.Ok());
    return sheet;
}

// Replaces the first match in a copy of the listing, so a pattern must be long enough not to match
// earlier. A pattern that isn't found makes replace throw instead of testing the undamaged sample.
// The replacement may have another length.
tBytes SampleWith(std::string_view original, std::string_view replacement) {
    std::string listing = kSample;
    return Hex(listing.replace(listing.find(original), original.size(), replacement));
}

TEST(WorksheetStream, MatchesTheRecordByteForByte) {
    tTestSheet sheet(nullptr, "S1");
    FillSample(sheet);
    EXPECT_EQ(Stored(sheet), Hex(kSample));

    const auto loaded = Loaded(Hex(kSample));
    ASSERT_TRUE(loaded);
    // Reading fills the sheet with cells, which must not count as a change by the user.
    EXPECT_FALSE(loaded->IsModified());
    EXPECT_EQ(loaded->CellEditText(2, 0), "=-A1");
    EXPECT_EQ(Stored(*loaded), Hex(kSample));
}

TEST(WorksheetStream, RefusesDamagedRecords) {
    const struct {
        const char* fault;
        const char* original;
        const char* replacement;
    } kCases[] = {
        {"extent", "0200 4100", "5802 4100"},
        {"no sentinel", "4600 FFFF 0800", "4600 0000 0800"},
        {"column out of order", "4600 0200 0800", "4600 0000 0800"},
        {"column 600", "4600 0200 0800", "4600 5802 0800"},
        {"block between multiples", "BD04 4000", "BD04 4100"},
        {"block twice", "BD04 4000", "BD04 0000"},
        {"block beyond the sheet", "BD04 4000", "BD04 4027"},
        {"row 10000", "BD04 4000 0000\n            0100", "BD04 0027 0000 0F00"},
        {"slot 64", "0200 B304", "4000 B304"},
        {"negative slot", "0000 B404", "FEFF B404"},
        {"column for a cell", "0100 B104", "0100 BC04"},
        {"block for a run", "BB04 2300", "BD04 2300"},
        {"byte code", "12 0F 01", "12 04 01"},
    };
    for (const auto& c : kCases) EXPECT_FALSE(Loaded(SampleWith(c.original, c.replacement))) << c.fault;

    // Drops the last byte before each round, so every shorter beginning of the record is tried,
    // down to a single byte.
    for (tBytes bytes = Hex(kSample); bytes.pop_back(), !bytes.empty();)
        EXPECT_FALSE(Loaded(bytes)) << bytes.size();
}

TEST(WorksheetStream, MendsWhatLosesNothing) {
    // The stored extent is too small here, and the cells that follow it set it right. An extent
    // beyond the sheet is refused in the test above.
    EXPECT_EQ(Loaded(SampleWith("0200 4100", "0000 0000"))->LastUsedRow(), 65);
    EXPECT_EQ(Loaded(SampleWith("4100  0100 0200", "4100 FFFF FF7F"))->View().current, At("A9999"));
    EXPECT_EQ(Loaded(SampleWith("0000 0C00 0000", "0000 0000 0000"))->ColumnWidth(0), kMinColumnWidth);
    // The formula was stored with another column and row than its cell has. The place of the cell
    // wins, otherwise the relative reference would no longer read A1.
    EXPECT_EQ(Loaded(SampleWith("18 0200 0000", "18 0900 0900"))->CellEditText(2, 0), "=-A1");
    // The altered bytes turn the 1.5 in A1 into a NaN, which a constant cell doesn't hold, so the
    // cell loads in the error state.
    EXPECT_EQ(Loaded(SampleWith("F83F", "F87F"))->GetCell(0, 0)->GetState(), CS_ERROR);
}

// C1 holds "=-A1". Whatever its stored flags say of references and procedures, the code decides.
TEST(WorksheetStream, DerivesTheFlagsOfAFormulaFromItsCode) {
    for (const char* flags : {"38", "10", "30", "18"}) {
        const auto loaded = Loaded(SampleWith("18 0200 0000", std::string(flags) + " 0200 0000"));
        ASSERT_TRUE(loaded) << flags;
        EXPECT_EQ(loaded->GetValue(2, 0), -1.5) << flags;
        EXPECT_EQ(loaded->GetCell(2, 0)->KindName(), "Formula") << flags;
        // Saving writes the flags that were derived from the code, so a wrong flag is gone after
        // one round.
        EXPECT_EQ(Stored(*loaded), Hex(kSample)) << flags;
        loaded->SetNumber(0, 0, 4);
        // A new number in A1 must reach C1, which would keep -1.5 if the formula passed for one
        // without references.
        loaded->RecalcRange(Range("C1"), false);
        EXPECT_EQ(loaded->GetValue(2, 0), -4) << flags;
    }

    // A procedure keeps no value in a file, whether or not its flag says it is one.
    tTestSheet sheet;
    sheet.Enter("A1", "=initrand(1)");
    tBytes bytes = Stored(sheet);
    const tBytes code = Hex("03 000000000000F03F 0E 01");
    const auto found = std::ranges::search(bytes, code);
    ASSERT_FALSE(found.empty());
    // One byte of flags and two each for column, row and length make the 7 bytes between the flags
    // and the code.
    const auto flagsAt = found.begin() - 7;  // flags, column and row, and the length of the code
    ASSERT_EQ(*flagsAt, FF_PROCEDURE);
    *flagsAt = 0;
    // Eight bytes of 0x40 make a number other than 0, so reading 0 below shows that the stored
    // value was dropped.
    std::fill_n(flagsAt - 8, 8, 0x40);  // the value before it
    const auto loaded = Loaded(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetCell(0, 0)->KindName(), "Procedure");
    EXPECT_EQ(loaded->GetValue(0, 0), 0);
    EXPECT_EQ(Stored(*loaded), Stored(sheet));
}

TEST(WorksheetStream, ReadsLongChainsWithoutRecursion) {
    std::string runs;
    for (int i = 0; i < 200000; ++i) runs += "BB04 1200 0A00 0B00 0000 ";
    const tBytes bytes = SampleWith("BB04 1200 0A00 0B00 0000", runs);
    // EXPECT_TRUE on the comparison keeps a failure from printing two million bytes, 200000 runs
    // of 10 bytes.
    EXPECT_TRUE(Stored(*Loaded(bytes)) == bytes);
}

TEST(WorksheetStream, WhateverLoadsCanBeUsed) {
    tTestSheet sheet;
    FillSample(sheet);
    sheet.Enter("D1", "=if(S!#A1>1, rmm(H2O), correl(A1..A3, C))^2, +2; note");
    sheet.Enter("E1", "=put(F1, sum(A))");
    const tBytes sound = Stored(sheet);

    // The generator has its default seed, so the sequence is the same in each run and the number i
    // of a failure is enough to find its bytes again.
    std::mt19937 random;
    int loadedCount = 0;
    for (int i = 0; i < 20000; ++i) {
        tBytes bytes = sound;
        // The first change writes a value below 32, where small numbers such as counts and indices
        // lie, and the second any byte. The two may hit the same place.
        for (int n = 0; n < 2; ++n) bytes[random() % bytes.size()] = random() % (n == 0 ? 32 : 256);
        const auto loaded = Loaded(bytes);
        if (!loaded) continue;
        ++loadedCount;
        loaded->RenameSheetRefs("S", "Longer");
        loaded->RecalcRange(Range("A1..F3"), true);
        for (int column = 0; column < 6; ++column) loaded->CellEditText(column, 0);
        ASSERT_TRUE(Loaded(Stored(*loaded))) << i;
    }
    // Guards the test itself: if nearly everything were refused, the loop would pass without
    // having used a sheet.
    EXPECT_GT(loadedCount, 1000);
}

}  // namespace
}  // namespace zp::test

// A sheet file of the previous version, with every kind of cell and three chart records.
#pragma once

#include <utility>
#include <vector>

#include "tests/support/test_files.h"

namespace zp::test {

// The stored block begins at column 5, row 10.
inline constexpr const char* kOldCells =
    "'Zephyrplot (C) QEL' 1A  0500 0A00 0200 0000"
    "0100 0000000000000000000000000000 0C 05 0100 00000000000000000000000000000000000000000000"
    "0400 0500 0A00 8000 0A00 0100 'x^P2^P' 00 00"  // a text on the right
    "0400 0600 0A00 0000 0800 0100 'Depth' 00"
    "0400 0500 0B00 0203 0A00 0000 000000000000F83F"  // a number on the right, with two fixed decimals
    "0400 0600 0B00 0304 0F00 0200 0000000000002240 'A2*2' 00"  // a formula and its value
    "0400 0500 0C00 0000 0700 0300 'A2+1' 00"                   // one without
    "0400 0600 0C00 0000 0500 0300 '1+' 00"
    "7777"
    "0400 0500 0D00 0000 0400 0500 27 '='"
    "0400 0600 0D00 0000 0A00 0400 0000000000000000"
    "0400 0700 0D00 0000 0A00 8000 0000000000000000"
    "0400 0000 0000 0000 0A00 0000 0000000000000000";  // outside the worksheet

// A record of type 2, from the offsets and the values of its words.
inline tBytes OldChartRecord(const std::vector<std::pair<int, std::vector<int>>>& fields) {
    tBytes record = Hex("0200 00 'Plot'");
    record.resize(2 + 332);
    for (auto [offset, words] : fields) {
        for (const int word : words) {
            record[2 + offset++] = word & 0xFF;
            record[2 + offset++] = word >> 8 & 0xFF;
        }
    }
    return record;
}

inline tBytes OldSheetFile() {
    tBytes file = Hex(kOldCells);
    const tBytes full = OldChartRecord({
        {18, {-30, 60, 15, 1, 2}},         // ticks, arrow, symbols, rows
        {28, {100, 1100, 50, 850, 0, 1}},  // x1, x2, y1, y2, ignored, portrait
        {42, {0, 0, 0}},                   // the title's cell, the legend's row
        {56, {0x4000}},                    // X runs from 2 down to 0
        {72, {1, 0, 0, 0, 40, 0, 0, 100, 0x0016}},
        {130, {0x01C2}},
        {132, {0, 1, -1, 2, 9, 3, 0, 0x0107, 0x0F}},
        {168, {0, 5, -1, -1, 0, 12, 0, 0, 0x31}},
        {240, {0, 0, 120, 4, 0, 20}},
        {252, {1, 0, 0, 130, 60, 0, 0, 200}},
        {268, {9, 0, 5}},  // only empty cells
        {284, {-1}},
        {300, {0, -1}},
        {316, {500, 400}},
    });
    const tBytes ignored = OldChartRecord({{36, {1}}});
    const tBytes bare =
        OldChartRecord({{42, {-1, -1, -1}}, {252, {-1}}, {268, {-1}}, {284, {-1}}, {300, {-1}}});
    for (const tBytes* record : {&full, &ignored, &bare})
        file.insert(file.end(), record->begin(), record->end());
    return file;
}

}  // namespace zp::test

/*
 * Reads a worksheet file of the old binary format: a signature, a short header, then records with
 * column widths, charts and cells until the data ends. ImportOldSheet settles what is wanted and
 * takes the signature; the reader then goes through the records and writes straight to the active
 * sheet, so what was stored before a failure stays there. A record that is not wanted is still
 * read to its end, because the next one begins right behind it.
 */
#include <string>

#include "engine/base/text.h"
#include "shell/document/workbook.h"
#include "shell/formats/import.h"
#include "shell/formats/import_target.h"
#include "shell/formats/old_chart.h"

namespace zp {
namespace {

constexpr std::string_view kSignature = "Zephyrplot (C) QEL";

// More than any sound file holds. Finding a free name for each of many thousands would take hours.
constexpr int kMaxCharts = 500;

enum class tRecordType { ColumnWidths = 1, Chart = 2, Cell = 4 };

// The bits of a cell's kind.
constexpr int kText = 0x01;  // in a formula: there is no stored value
constexpr int kFormula = 0x02;
constexpr int kNotAvailable = 0x04;
constexpr int kError = 0x80;
// These are the bits of kText and kNotAvailable together, so the kind is compared as a whole
// before kText is tested alone. Otherwise such a cell would be read as a plain text.
constexpr int kRepeatingKind = 0x05;

tCellFormat ConvertFormat(int old) {
    constexpr int kTextRight = 0x0080;
    constexpr int kNumberRight = 0x0100;
    constexpr int kFixed = 0x0200;
    constexpr int kScientific = 0x0400;

    // Fixed wins if both number styles are set. The bits 0x0280, for example, give fixed numbers
    // on the left and texts on the right.
    return tCellFormat{}
        .WithDigits(old)
        .With(old & kFixed        ? tNumberStyle::Fixed
              : old & kScientific ? tNumberStyle::Scientific
                                  : tNumberStyle::General)
        .With(old & kTextRight ? tTextAlign::Right : tTextAlign::Left)
        .With(old & kNumberRight ? tNumberAlign::Right : tNumberAlign::Left);
}

std::string ReadCellText(tInStream& content) {
    constexpr std::size_t kMaxLength = 254;
    const std::string rest = content.ReadChars(content.Remaining());
    // The text ends at the first zero byte or after 254 characters, whichever comes first. Without
    // a zero byte find gives npos, and the limit decides.
    return rest.substr(0, std::min(rest.find('\0'), kMaxLength));
}

// Spares the user an error box for every formula that no longer compiles.
tEntryKind ParseQuietly(tWorksheet& sheet, tCellPosition at, const std::string& entry) {
    // Declared before the scope that refers to it, so that it is destroyed after it.
    tHost nobody;
    const tHostScope scope(nobody);
    return sheet.ParseInput(at.column, at.row, entry, false).kind;
}

class tOldSheetReader {
public:
    tOldSheetReader(tInputFile& file, tCellPosition start, tImportMode mode, tWorkbook& workbook)
        : file_(file),
          in_(file.stream),
          start_(start),
          mode_(mode),
          workbook_(workbook),
          sheet_(workbook.ActiveSheet()) {}

    // From just behind the signature.
    void Read() {
        in_.Skip(1);
        // The braces guarantee that the column is read before the row; as arguments in parentheses
        // the two reads could run in either order.
        origin_ = {in_.ReadI16(), in_.ReadI16()};
        widthCount_ = in_.ReadU16();
        in_.Skip(2);
        while (in_.Remaining() > 0) {
            switch (static_cast<tRecordType>(in_.ReadU16())) {
            case tRecordType::ColumnWidths: ReadColumnWidths(); break;
            case tRecordType::Chart: ReadChart(); break;
            case tRecordType::Cell: ReadCell(); break;
            }
            file_.ReportPosition(in_.Position());
        }
    }

private:
    void ReadColumnWidths() {
        constexpr int kLeadingBytes = 14;
        constexpr int kTrailingBlockSize = 22;

        in_.Skip(kLeadingBytes);
        const tBytes widths = in_.ReadBytes(widthCount_);
        // A count of 22-byte blocks follows the widths, so a count of 3 skips 66 bytes.
        in_.Skip(in_.ReadU16() * kTrailingBlockSize);
        // The reads above are done in any case to reach the next record. The test has to come
        // before the loop, which needs all widthCount_ bytes.
        if (!in_.Ok() || !mode_.cells) return;
        for (int i = 0; i < widthCount_; ++i) sheet_.SetColumnWidth(start_.column + i, widths[i]);
    }

    void ReadChart() {
        const tOldChart chart = tOldChart::Load(in_);
        // The 500th chart is still taken and the next one is not. A chart marked as ignored counts
        // as well.
        if (mode_.charts && in_.Check(++chartCount_ <= kMaxCharts)) ImportOldChart(workbook_, chart);
    }

    void ReadCell() {
        // The stored block is moved so that its origin falls on start_: stored column 7 with
        // origin 5 and start 2 goes to column 4.
        const tCellPosition at{start_.column + in_.ReadI16() - origin_.column,
                               start_.row + in_.ReadI16() - origin_.row};
        const tCellFormat format = ConvertFormat(in_.ReadU16());
        const tBytes bytes = in_.ReadBytes(in_.ReadU16());
        // Admit is asked last, because it counts a place outside the worksheet as a loss, and that
        // should happen only for cells that are wanted.
        if (!in_.Ok() || !mode_.cells || !target_.Admit(at)) return;

        // This stream ends with the record, so a fault in the content cannot make the reading run
        // into the next record. Its failure is passed on to the file's stream below.
        tInStream content(bytes);
        PutContent(content, at, format);
        if (!content.Ok()) in_.Fail(content.Status());
    }

    void PutContent(tInStream& content, tCellPosition at, tCellFormat format) {
        const int kind = content.ReadU8();
        content.Skip(1);
        if (kind & kFormula) return PutFormula(content, !(kind & kText), at, format);

        tCellPtr cell;
        if (kind == kRepeatingKind) {
            content.Skip(1);
            cell = std::make_unique<tCellRepeating>(format, static_cast<char>(content.ReadU8()));
        } else if (!(kind & kText)) {
            // If both bits are set, not available wins over error.
            const tCellState state = kind & kNotAvailable ? CS_NOT_AVAILABLE : kind & kError ? CS_ERROR : 0;
            cell = std::make_unique<tCellConstant>(format, content.ReadReal(), state);
        } else if (const std::string text = ReadCellText(content); !text.empty()) {
            cell = std::make_unique<tCellText>(format, text);
        }
        // A cell whose content ended too early was built from incomplete reads and is dropped
        // here.
        if (cell && content.Ok()) sheet_.PutCell(at.column, at.row, std::move(cell));
    }

    void PutFormula(tInStream& content, bool hasValue, tCellPosition at, tCellFormat format) {
        // The stored value lies in front of the text, so it must be read first when the kind says
        // that there is one.
        const double value = hasValue ? content.ReadReal() : 0;
        const std::string text = ReadCellText(content);
        if (!content.Ok()) return;

        if (ParseQuietly(sheet_, at, '=' + text) == tEntryKind::Refused) {
            // The text is kept without the equals sign, and a stored value is given up.
            sheet_.PutCell(at.column, at.row, std::make_unique<tCellText>(format, text));
            LogMessage("Import: the formula in " + FormatCellAddress(at.column, at.row) +
                       " does not compile and is kept as a text.");
        } else if (tCellEmpty* cell = sheet_.EditCell(at.column, at.row)) {
            cell->SetFormat(format);
            if (hasValue && cell->AsConstant()) cell->AsConstant()->SetValue(value);
        }
    }

    tInputFile& file_;
    tInStream& in_;
    tCellPosition start_;
    tImportMode mode_;
    tWorkbook& workbook_;
    tWorksheet& sheet_;
    // Must stay behind sheet_, since members are initialised in the order of their declaration. It
    // serves only to judge and count places, as the cells go to sheet_ directly; its report comes
    // when the reader is destroyed.
    tImportTarget target_{sheet_};
    tCellPosition origin_;  // of the stored block
    int widthCount_ = 0;
    int chartCount_ = 0;
};

}  // namespace

bool TakeOldSheetSignature(tInStream& in) {
    // The signature is consumed by the comparison, so Read can begin right behind it. A file that
    // ends there is refused.
    return in.ReadChars(std::ssize(kSignature)) == kSignature && in.Remaining() != 0;
}

bool ImportOldSheet(tInputFile file, tCellPosition start, std::optional<tImportMode> mode,
                    tWorkbook& workbook) {
    if (!file.CheckRead()) return false;
    if (!mode) mode = SelectImportMode();
    if (!mode->cells && !mode->charts) return false;

    const tProgressScope progress = file.ShowProgress();
    if (!TakeOldSheetSignature(file.stream)) {
        ErrorBox("File " + file.name.native() + " not correct Zephyrplot 3 Format.");
        return false;
    }
    // The reader is a temporary, so its report of cells left out comes before the final check of
    // the file.
    tOldSheetReader(file, start, *mode, workbook).Read();
    return file.CheckRead();
}

}  // namespace zp

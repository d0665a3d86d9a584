/*
 * Writes workbooks, reads them back and checks what survives, what may be overwritten and what is
 * refused. The helpers turn a workbook into bytes in memory, and recalculate and draw it, so that
 * stored content can be compared byte for byte before and after layout. The fixture's host and
 * file dialogs answer in the user's place. A save either goes straight to the workbook's own file
 * or has to pass the dialog first, and the number of dialog requests shows which way it went.
 */
#include "shell/document/workbook_file.h"

#include <gmock/gmock.h>

#include "chart/graphics/graphics_port.h"
#include "chart/objects/hit_list.h"
#include "shell/document/recent_files.h"
#include "tests/support/cell_listing.h"
#include "tests/support/full_workbook.h"
#include "tests/support/old_sheet_file.h"
#include "tests/support/recording_device.h"
#include "tests/support/recording_host.h"
#include "tests/support/scoped_value.h"
#include "tests/support/scripted_file_dialogs.h"

namespace zp {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

tBytes BytesOf(const tWorkbook& workbook) {
    tOutStream out;
    WriteWorkbookFile(out, workbook);
    return out.Bytes();
}

// Gives the number of symbols drawn.
std::size_t RecalculateAndDraw(tWorkbook& workbook) {
    // The sheets come before the pages, because the charts draw what the cells hold. Drawing also
    // lays the objects out, so the tests draw before they collect any.
    for (const auto& sheet : workbook.Sheets()) sheet->RecalcAll();
    test::tRecordingDevice device;
    for (const auto& page : workbook.ChartPages()) {
        tGraphicsPort port(page->Settings(), device);
        page->Draw(port);
    }
    return device.symbols.size();
}

class WorkbookFile : public testing::Test {
protected:
    test::tRecordingHost host;
    test::tScriptedFileDialogs dialogs;
    const test::tScopedValue<std::vector<tPath>> recent{RecentFiles, {}};
    const test::tScratchDirectory directory;
    const tPath name = directory / "Run.zp3";
};

TEST_F(WorkbookFile, BeginsWithTheHeaderAndTheActivePages) {
    const auto workbook = test::MakeFullWorkbook();
    workbook->ChartPages().Select(1);
    const tBytes expected = test::Hex("24 'ZP3 WorkBook Format (C) QEL Software' C404 0000 0100" +
                                      std::string(64, '0') + "3200 0200 1400 0500 BA04 0600 'Sheet1'");
    tBytes bytes = BytesOf(*workbook);
    bytes.resize(expected.size());
    EXPECT_EQ(bytes, expected);
}

TEST_F(WorkbookFile, EveryKindOfCellAndObjectSurvivesByteForByte) {
    const auto workbook = test::MakeFullWorkbook(name);
    const std::size_t symbols = RecalculateAndDraw(*workbook);
    ASSERT_GE(symbols, 4u);
    workbook->Sheets().Select(1);
    ASSERT_TRUE(workbook->Save());

    // Opening must neither need the right to write nor mark the workbook as changed.
    std::filesystem::permissions(name, std::filesystem::perms::owner_read);
    const auto reopened = OpenWorkbookFile(name);
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->IsModified());
    EXPECT_EQ(reopened->FileName(), name);
    ASSERT_TRUE(reopened->WriteFile(directory / "again.zp3"));
    const std::string first = test::ReadFile(name);
    const std::string second = test::ReadFile(directory / "again.zp3");
    // Compared as a bool, so that a failure prints the first offset that differs and not two whole
    // files.
    EXPECT_TRUE(first == second) << "from offset "
                                 << std::ranges::mismatch(first, second).in1 - first.begin();
    EXPECT_EQ(test::Listing(*reopened->Sheets().At(0)), test::Listing(*workbook->Sheets().At(0)));

    // Formulas and vectors find their worksheet in the new workbook.
    reopened->ActiveSheet().SetNumber(0, 2, 3.5);
    EXPECT_EQ(RecalculateAndDraw(*reopened), symbols);
    // The 7 is twice the 3.5 just entered in A3, and it appears only if the formula reads the
    // cells of the reopened workbook.
    EXPECT_EQ(reopened->Sheets().At(0)->GetValue(0, 0), 7);
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(WorkbookFile, ANewWorkbookIsSavedThroughTheDialog) {
    // The workbook has a name but has never been written, so the name only serves as the dialog's
    // proposal. The first Save is cancelled, as no name has been chosen yet.
    tWorkbook workbook(directory / "book7.ZP3");
    EXPECT_FALSE(workbook.Save());
    dialogs.chosenName = name;
    EXPECT_TRUE(workbook.Save());
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].initialName, directory / "book7.ZP3");
    EXPECT_EQ(workbook.FileName(), name);
    EXPECT_THAT(RecentFiles, ElementsAre(name));

    EraseFile(name);
    EXPECT_TRUE(workbook.Save());
    EXPECT_FALSE(FileExists(name)) << "nothing had changed";
}

// Every change that the chart window can make to any object on a page marks the workbook modified. (Colours
// that adapt to the background change with the page's own, which marks it.)
TEST_F(WorkbookFile, EveryStoredChangeToAChartObjectMarksTheWorkbook) {
    using tEdit = std::function<void(tChartObject&)>;
    const std::pair<const char*, tEdit> edits[] = {
        {"reset", [](tChartObject& o) { o.ResetPosition(); }},
        {"move", [](tChartObject& o) { o.MoveBy(700, -300, false); }},
        {"snap", [](tChartObject& o) { o.MoveBy(1, 1, true); }},
        {"resize", [](tChartObject& o) { o.ResizeBy(900, 500, false); }},
        {"rotate", [](tChartObject& o) { o.Rotate(90); }},
        {"flip", [](tChartObject& o) { o.Flip(OBJ_FLIP); }},
        {"align", [](tChartObject& o) { o.SetAlignment(2); }},
        {"grow", [](tChartObject& o) { o.ScaleFonts(1.5f, true); }},
        {"fonts", [](tChartObject& o) { o.RevertFonts(); }},
        {"pens", [](tChartObject& o) { o.RevertPens(); }},
        {"hide", [](tChartObject& o) { o.SetState(OBJ_HIDDEN, true); }},
        {"fonts",
         [](tChartObject& o) {
             for (int style = 1; style <= 7; ++style) o.SetFont(tChartFontStyle(style), tFontRecord{}, true);
         }},
        {"pens",
         [](tChartObject& o) {
             for (int style = 1; style <= 6; ++style) o.SetPen(tChartPenStyle(style), tPenRecord{}, true);
         }},
        {"brush", [](tChartObject& o) { o.SetBrush(tBrushRecord{}); }},
    };
    const std::unique_ptr<tWorkbook> original = test::MakeFullWorkbook();
    // What a chart holds may also stand on a page of its own.
    ASSERT_TRUE(original->ChartPages().Insert(1));
    tChartPage& loose = *original->ChartPages().At(2);
    // Copies the parts of the first chart onto the new page, callouts excepted, so that the edits
    // also meet them outside a chart.
    for (const auto& child : original->ChartPages().At(0)->ChildrenOfType<tChart>().front()->Children()) {
        if (!child->As<tCallout>()) loose.Insert(child->Clone());
    }
    // Moved and turned first, so that there is something to reset.
    for (const auto& page : original->ChartPages()) {
        RecalculateAndDraw(*original);
        tHitList objects;
        page->CollectHits(objects, {}, true);
        for (int left = objects.Count(); left > 0; --left) {
            tChartObject& object = *objects.Next();
            object.MoveBy(500, 400, false);
            object.Rotate(30);
        }
    }
    const tBytes start = BytesOf(*original);

    // Gives the bytes as they stand after the workbook has been read, recalculated and drawn once
    // more. A difference that the next layout would remove anyway thus does not count as a change.
    const auto laidOut = [](const tBytes& bytes) {
        const std::unique_ptr<tWorkbook> workbook = ReadWorkbookFile({"copy", bytes});
        RecalculateAndDraw(*workbook);
        return BytesOf(*workbook);
    };
    for (int pageIndex = 0; pageIndex < original->ChartPages().Count(); ++pageIndex) {
        // The number of objects is known only after a copy has been read, so the loop has no limit
        // of its own: an index past the end breaks out of the edits before found is set, and that
        // ends the page.
        for (int index = 0;; ++index) {
            bool found = false;
            for (const auto& [editName, edit] : edits) {
                // Each edit gets a fresh copy of the same bytes, so edits cannot add up, and an
                // index stands for the same object each time.
                const std::unique_ptr<tWorkbook> workbook = ReadWorkbookFile({"copy", start});
                RecalculateAndDraw(*workbook);
                tHitList objects;
                workbook->ChartPages().At(pageIndex)->CollectHits(objects, {}, true);
                if (index >= objects.Count()) break;
                found = true;
                tChartObject* object = objects.Current();
                for (int i = 0; i < index; ++i) object = objects.Next();
                const std::string type = object->GetTypeName();
                // Cleared after the draw, so that a mark found below comes from the edit; laidOut
                // works on a copy of its own.
                workbook->SetModified(false);
                const tBytes before = laidOut(BytesOf(*workbook));
                edit(*object);
                // A mark is enough, whether or not anything changed. Without one the stored result
                // must equal the earlier one: an edit that has no effect on this type may go
                // unmarked, a real change may not.
                if (workbook->IsModified()) continue;
                EXPECT_EQ(laidOut(BytesOf(*workbook)), before) << editName << " on " << type;
            }
            if (!found) break;
        }
    }
}

TEST_F(WorkbookFile, ASaveNeverReplacesAFileThatIsNotTheWorkbooksOwnWithoutTheDialog) {
    const tPath sheet = directory / "OLD.ZPS";
    const tPath unrelated = directory / "OLD.ZP3";
    test::WriteFile(sheet, test::OldSheetFile());
    test::WriteFile(unrelated, "unrelated");
    test::WriteFile(directory / "OLD.ASV", "the autosave copy of the unrelated file");
    const std::unique_ptr<tWorkbook> converted = OpenWorkbookFile(sheet);
    ASSERT_TRUE(converted);
    ASSERT_EQ(converted->FileName(), unrelated);
    // An unmodified workbook would have nothing to save, and the dialog would not be reached.
    converted->SetModified(true);

    // Cancelled, as every way of saving is: the dialog stands for its question.
    for (bool (tWorkbook::*save)() : {&tWorkbook::Save, &tWorkbook::SaveNow}) {
        EXPECT_FALSE((*converted.*save)());
        EXPECT_EQ(dialogs.requests.back().initialName, unrelated);
        EXPECT_EQ(dialogs.requests.back().use, tFileUse::Save);
    }
    // Yes to the question leads on to the dialog, the third request, and cancelling that makes
    // QuerySave fail as well.
    host.answers = {tAnswer::Yes};
    EXPECT_FALSE(converted->QuerySave());
    EXPECT_EQ(dialogs.requests.size(), 3u);
    EXPECT_EQ(test::ReadFile(unrelated), "unrelated");

    // Once the workbook has been written there, the file is its own.
    dialogs.chosenName = unrelated;
    // The fourth request and the last: the later saves in this test go straight to the file, and
    // the count stays at 4.
    EXPECT_TRUE(converted->Save());
    EXPECT_TRUE(FileExists(directory / "OLD.ASV"));
    converted->ActiveSheet().SetNumber(0, 0, 1);
    EXPECT_TRUE(converted->Save());
    EXPECT_TRUE(converted->SaveNow());
    EXPECT_EQ(dialogs.requests.size(), 4u);

    // So is a file that it was read from; and a name that nothing has yet is free.
    const std::unique_ptr<tWorkbook> reread = OpenWorkbookFile(unrelated);
    ASSERT_TRUE(reread);
    EXPECT_TRUE(reread->SaveNow());
    EraseFile(unrelated);
    const std::unique_ptr<tWorkbook> again = OpenWorkbookFile(sheet);
    EXPECT_TRUE(again->SaveNow());
    EXPECT_EQ(dialogs.requests.size(), 4u);
}

TEST_F(WorkbookFile, ChangesAreOnlyGivenUpWhenTheUserSaysSo) {
    tWorkbook workbook("/no/such.zp3");
    EXPECT_TRUE(workbook.QuerySave());
    workbook.ActiveSheet().SetNumber(0, 0, 1);

    // Cancel gives false. No gives true but leaves the workbook marked, so the next call asks
    // again. The first Yes fails, because the directory /no does not exist, and the mark stays;
    // the second succeeds under the new name and clears it.
    host.answers = {tAnswer::Cancel, tAnswer::No, tAnswer::Yes, tAnswer::Yes};
    EXPECT_FALSE(workbook.QuerySave());
    EXPECT_TRUE(workbook.QuerySave());
    EXPECT_FALSE(workbook.QuerySave()) << "the save failed";
    EXPECT_EQ(host.questions.at(0), "Save changes made to \"such.zp3 (/no)\"?");
    EXPECT_TRUE(workbook.IsModified());

    workbook.SetFileName(name);
    EXPECT_TRUE(workbook.QuerySave());
    EXPECT_FALSE(workbook.IsModified());
}

TEST_F(WorkbookFile, AStaleAutosaveCopyNeverTakesTheWorkbooksPlace) {
    test::WriteFile(directory / "Run.ASV", "stale");
    tWorkbook workbook(name);
    // If the copy were moved into place instead of the new content, the file would hold "stale"
    // and could not be opened.
    ASSERT_TRUE(workbook.SaveNow());
    EXPECT_TRUE(OpenWorkbookFile(name));
}

TEST_F(WorkbookFile, SaysWhyAFileCannotBeOpened) {
    const std::string shown = name.native();
    EXPECT_FALSE(OpenWorkbookFile(name));
    test::WriteFile(name, "something else");
    EXPECT_FALSE(OpenWorkbookFile(name));
    // Behind a correct header the rest decides the code: nothing at all gives -3, 0000 gives -7
    // and 1234 gives -5. The list below has one line for each of the five attempts, so no failure
    // is reported twice.
    for (const char* rest : {"", "0000", "1234"}) {
        test::WriteFile(name, test::Hex("24 'ZP3 WorkBook Format (C) QEL Software'" + std::string(rest)));
        EXPECT_FALSE(OpenWorkbookFile(name));
    }
    EXPECT_THAT(host.errors,
                ElementsAre("File \"" + shown + "\" not found.",
                            "File \"" + shown + "\" not correct Zephyrplot 3 format.",
                            "Error -3 reading input file: " + shown, "Error -7 reading input file: " + shown,
                            "Error -5 reading input file: " + shown));
    EXPECT_THAT(RecentFiles, IsEmpty());
    EXPECT_EQ(host.progressTotal, 0);

    // A sheet file of the previous version that is cut short: one box, which says so.
    host.errors.clear();
    test::WriteFile(name, "Zephyrplot (C) QEL\x1a\x03");
    EXPECT_FALSE(OpenWorkbookFile(name));
    EXPECT_EQ(host.errors.size(), 1);
    EXPECT_THAT(host.errors, testing::Each(testing::HasSubstr("reading input file: " + shown)));
}

TEST_F(WorkbookFile, ADamagedFileIsRefusedOrSafeToUse) {
    const auto sample = test::MakeFullWorkbook();
    // The farthest corner of the sheet, so that the stored positions include the largest valid
    // ones.
    sample->ActiveSheet().TakeCell(kLastColumn, kLastRow);
    const tBytes sound = BytesOf(*sample);
    // Tries the file cut off before each byte, and then whole with all eight bits of that byte
    // reversed. Every shorter file, from the empty one to the one that lacks a single byte, must
    // be refused with an error. A reversed byte may still give a readable file, with another
    // number in a cell for instance; that workbook must then bear being recalculated, drawn,
    // stored and read again.
    for (std::size_t position = 0; position < sound.size(); ++position) {
        host.errors.clear();
        EXPECT_FALSE(ReadWorkbookFile({"cut", std::span(sound).first(position)})) << position;
        EXPECT_FALSE(host.errors.empty()) << position;

        tBytes damaged = sound;
        damaged[position] ^= 0xFF;
        if (const auto workbook = ReadWorkbookFile({"damaged", damaged})) {
            RecalculateAndDraw(*workbook);
            const tBytes stored = BytesOf(*workbook);
            EXPECT_TRUE(ReadWorkbookFile({"stored", stored})) << position;
        }
    }
}

}  // namespace
}  // namespace zp

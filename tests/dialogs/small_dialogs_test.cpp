/*
 * Covers the smaller dialogs: choices, imports, lists, object size, legend and periodic table.
 * Steps are queued in a tModalScript before the library function is called, and where a test calls
 * the function repeatedly, each Then supplies the step for the next dialog. Several tests rely on
 * that order, because the import dialogs remember earlier answers between calls and the periodic
 * table keeps its selection from one click to the next.
 */
#include <set>

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "tests/dialogs/dialog_test.h"

namespace zp::dlg {
namespace {

// The caption is taken as a std::string and captured by value, because the step runs only later,
// when the dialog opens.
tModalScript::tStep ClickThen(std::string caption, Qt::Key key) {
    return [=](tFormDriver form) {
        form.Click(caption);
        form.Press(key);
    };
}

TEST(ChoiceDialogs, EnterWritesTheChoiceAndEscapeDoesNot) {
    constexpr struct {
        bool (*run)(std::int16_t&);
        const char* caption;
        std::int16_t index;
    } kCases[] = {{DOINSERTCELLSDLG, "Insert complete rows", kCompleteRows},
                  {DODELETECELLSDLG, "Delete complete columns", kCompleteColumns},
                  {DONEWCHARTDLG, "Right-Top axes", 4}};
    for (const auto& choice : kCases) {
        // The first run makes the same choice as the second but leaves with Escape, so an index
        // written too early would be noticed.
        tModalScript script(ClickThen(choice.caption, Qt::Key_Escape));
        script.Then(ClickThen(choice.caption, Qt::Key_Return));
        std::int16_t index = 1;
        EXPECT_FALSE(choice.run(index));
        EXPECT_EQ(index, 1);
        EXPECT_TRUE(choice.run(index));
        EXPECT_EQ(index, choice.index);
    }
}

TEST(NewChartDialog, MendsABadArrangementEvenWhenCancelled) {
    tModalScript script([](tFormDriver form) { EXPECT_TRUE(form.IsChecked("Box (all 4 axes)")); });
    std::int16_t arrangement = 7;
    EXPECT_FALSE(DONEWCHARTDLG(arrangement));
    // The call reports a cancel, yet the invalid 7 has been replaced by 0, the arrangement that
    // the form showed as checked.
    EXPECT_EQ(arrangement, 0);
}

TEST(ImportDialogs, TheFileTypeIsRememberedOnlyWhenConfirmed) {
    tModalScript script(ClickThen("CSV:    comma-separated data values, line by line", Qt::Key_Return));
    // The third dialog is confirmed without a click and so reveals what was remembered: the CSV of
    // the first run, not the ZPS that was cancelled in the second.
    script.Then(ClickThen("ZPS:    Zephyrplot version 2 file", Qt::Key_Escape)).Then(&tFormDriver::Ok);
    EXPECT_EQ(GETIMPORTFILETYPE(), kImportCsv);
    EXPECT_EQ(GETIMPORTFILETYPE(), kImportCancelled);
    EXPECT_EQ(GETIMPORTFILETYPE(), kImportCsv);
}

TEST(ImportDialogs, TheModeIsRememberedEvenWhenCancelled) {
    // The box is a toggle that starts out checked. This click clears it and Escape returns 0, but
    // the second dialog still finds it cleared; the last click sets it again, which restores the
    // state the test began with.
    tModalScript script(ClickThen("Import Charts", Qt::Key_Escape));
    script.Then(&tFormDriver::Ok).Then(ClickThen("Import Charts", Qt::Key_Return));
    EXPECT_EQ(SELECTZP2IMPORTMODE(), 0);
    EXPECT_EQ(SELECTZP2IMPORTMODE(), IMPORT_WORKSHEET_DATA);
    EXPECT_EQ(SELECTZP2IMPORTMODE(), IMPORT_WORKSHEET_DATA | IMPORT_CHARTS);
}

TEST(SelectTypeDialog, ReadsTheListAndKeepsTheIndexWhenNothingIsChosen) {
    // Must outlive the table, which keeps a pointer into it.
    const std::string overlong = std::string(300, 'x') + "|b";
    const struct {
        const char* list;
        // The bar after the last item is optional, an empty item ends the list, null counts as an
        // empty list, and an item is cut at 255 characters.
        std::vector<std::string> items;
    } cases[] = {{"a|b|", {"a", "b"}}, {"a|b", {"a", "b"}},
                 {"a||b", {"a"}},      {"", {}},
                 {nullptr, {}},        {overlong.c_str(), {std::string(255, 'x'), "b"}}};
    for (const auto& list : cases) {
        tModalScript script([&](tFormDriver form) {
            EXPECT_EQ(form.Items("Items"), list.items);
            form.Ok();
        });
        // Lies outside each of the lists, so nothing is selected and OK has to hand it back as it
        // came.
        std::int16_t index = 9;
        EXPECT_TRUE(DOSELECTTYPEDLG(tString("Pens"), list.list, index));
        EXPECT_EQ(index, 9);
    }
}

TEST(SelectTypeDialog, ShowsTheGreekLettersOfChartTexts) {
    tModalScript script([](tFormDriver form) {
        // A pair of \S marks turns the s between them into a sigma, and 0xB2 is the superscript
        // two. The doubled backslash of the second item is shown unchanged.
        EXPECT_EQ(form.Items("Items"), (std::vector<std::string>{"σ² fit", "a\\\\b"}));
        form.Ok();
    });
    std::int16_t index = 0;
    EXPECT_TRUE(DOSELECTTYPEDLG(tString("Vectors"), "\\Ss\\S\xB2 fit|a\\\\b|", index));
}

TEST(SelectTypeDialog, ReturnsTheItemChosenWithTheKeyboard) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Title(), "Pens");
        EXPECT_EQ(form.Text("Items"), "b");
        form.Press(Qt::Key_Down);
        form.Press(Qt::Key_Return);
    });
    std::int16_t index = 1;
    EXPECT_TRUE(DOSELECTTYPEDLG(tString("Pens"), "a|b|c|", index));
    // The index counts from zero: 1 selects "b", and Down moves on to "c".
    EXPECT_EQ(index, 2);
}

TEST(ObjectSizeDialog, TheWidthGivesWayToTheLeftCorner) {
    tModalScript script([](tFormDriver form) {
        EXPECT_FALSE(form.IsEnabled("Height"));
        // The limit is 500, so a left corner of 400 leaves only 100 of the width of 150, and the
        // step up that follows cannot raise it.
        form.Step("Left corner", 400);
        form.Step("Width", 1);
        EXPECT_EQ(form.Text("Width"), "100");
        // Back at 399 there is room for 500 - 399 = 101, where the five steps up stop.
        form.Step("Left corner", -1);
        form.Step("Width", 5);
        form.Ok();
    });
    constexpr std::uint16_t kFlags = tObjectSize::kLeft | tObjectSize::kWidth;
    tObjectSize size = {kFlags, 0, 10, 150, 20, 500, 500};
    EXPECT_TRUE(DOOBJECTSIZEDLG(size));
    EXPECT_TRUE(SameBytes(size, {kFlags, 399, 10, 101, 20, 500, 500}));
}

TEST(ObjectSizeDialog, AnObjectBeyondTheLimitsIsNotCutDown) {
    for (const tObjectSize given : {tObjectSize{0xFFFF, 600, -20, 230, 0, 500, 500},
                                    tObjectSize{0xFFFF, INT32_MAX, INT32_MIN, INT32_MAX, -1, 0, INT32_MAX}}) {
        tModalScript script(&tFormDriver::Ok);
        tObjectSize size = given;
        EXPECT_TRUE(DOOBJECTSIZEDLG(size));
        EXPECT_TRUE(SameBytes(size, given));
    }
}

TEST(LegendDialog, MovesEntriesBetweenAndWithinTheLists) {
    tModalScript script([](tFormDriver form) {
        EXPECT_FALSE(form.IsEnabled("Move up"));
        form.Choose("Excluded", "d");
        // Moves d to the end of the included list and leaves b selected among the excluded.
        form.Click("Include");
        EXPECT_EQ(form.Text("Excluded"), "b");
        // Acts on the entry selected in the included list, which is still a, the one selected at
        // the start; it goes behind b.
        form.Click("Exclude");
        form.Choose("Included", "d");
        EXPECT_FALSE(form.IsEnabled("Move down"));
        form.Click("Move up");
        form.Ok();
    });
    // "X " marks an included entry and two blanks an excluded one. The result lists the included
    // entries first, in their new order.
    char list[kLegendListSize] = "X a|  b|X \xB5g|  d|";
    EXPECT_TRUE(EDITLEGEND(list));
    EXPECT_STREQ(list, "X d|X \xB5g|  b|  a|");
}

// The entries name vectors, and must come back byte for byte to find them again.
TEST(LegendDialog, ShowsGreekLettersAndWritesTheNamesBackAsTheyCame) {
    tModalScript script([](tFormDriver form) {
        EXPECT_EQ(form.Items("Included"), (std::vector<std::string>{"σ²"}));
        // There is no Greek letter for 1, so that entry is shown with its markup as it stands.
        EXPECT_EQ(form.Items("Excluded"), (std::vector<std::string>{"αβ", "\\s1\\s"}));
        form.Choose("Excluded", "αβ");
        form.Click("Include");
        form.Ok();
    });
    char list[kLegendListSize] = "X \\ss\\S\xB2|  \\sab\\s|  \\s1\\s|";
    EXPECT_TRUE(EDITLEGEND(list));
    EXPECT_STREQ(list, "X \\ss\\S\xB2|X \\sab\\s|  \\s1\\s|");
}

TEST(LegendDialog, NeverWritesBeyondTheBuffer) {
    const auto repeated = [](std::string entry, int count) {
        std::string list;
        while (count-- > 0) list += entry;
        return list;
    };
    const struct {
        std::string given;
        std::string returned;
    } cases[] = {{repeated("X abc|", 200), repeated("X abc|", 200)},
                 {repeated("X|", 255), repeated("X |", 170)}};
    for (const auto& list : cases) {
        tModalScript script(&tFormDriver::Ok);
        const std::size_t size = std::max(list.given.size() + 1, kLegendListSize);
        std::string buffer = list.given;
        buffer.resize(size);
        // Placed directly behind the space the dialog may use, so that a single byte too many
        // changes it.
        buffer += "guard";
        EXPECT_TRUE(EDITLEGEND(buffer.data()));
        // Comparing through c_str() stops at the terminating null and so ignores the padding.
        EXPECT_EQ(buffer.c_str(), list.returned);
        EXPECT_EQ(buffer.substr(size), "guard");
    }
}

TEST(PeriodicTable, OpensOnTheCallersElementOrOnHydrogen) {
    constexpr struct {
        std::int16_t element;
        const char* info;
    } kCases[] = {{26, "26.    Iron    MM = 55.85"},
                  {109, "109.    Unnilennium    MM = 266"},
                  {0, "1.    Hydrogen    MM = 1.008"},
                  {110, "1.    Hydrogen    MM = 1.008"}};
    for (const auto& start : kCases) {
        tModalScript script([&](tFormDriver form) { EXPECT_TRUE(form.Shows(start.info)) << start.info; });
        std::int16_t element = start.element;
        SHOWPERIODICTABLE(element);
    }
}

TEST(PeriodicTable, TabReachesEveryButton) {
    tModalScript script([](tFormDriver form) {
        std::set<const QWidget*> reached;
        // Collects whatever takes the focus, so the order of the buttons does not matter.
        for (int i = 0; i < 4; ++i) {
            form.Press(Qt::Key_Tab);
            reached.insert(form.Widget()->focusWidget());
        }
        for (const char* button : {"Copy", "Close", "Help"})
            EXPECT_TRUE(reached.contains(form.Find(button))) << button;
    });
    std::int16_t element = 1;
    SHOWPERIODICTABLE(element);
}

TEST(PeriodicTable, CopiesTheElementThatWasClickedOrSteppedTo) {
    constexpr struct {
        int column;
        int row;
        Qt::Key key;
        const char* copied;
    } kCases[] = {
        {2, 9, Qt::Key_Shift, "RMM(Ce)"},   {5, 0, Qt::Key_Shift, "RMM(Ce)"},
        {5, 2, Qt::Key_Shift, "RMM(Ce)"},   {1, 2, Qt::Key_Right, "RMM(B)"},
        {2, 6, Qt::Key_Right, "RMM(Hf)"},   {3, 7, Qt::Key_Down, "RMM(Pr)"},
        {15, 10, Qt::Key_Right, "RMM(Lr)"}, {17, 6, Qt::Key_Up, "RMM(Xe)"},
    };
    tModalScript script([&](tFormDriver form) {
        QWidget* grid = form.Find("Elements");
        for (const auto& cell : kCases) {
            // The grid has 18 columns and 11 rows, and the centre of column c lies at (2c + 1) /
            // 36 of the width. Multiplying first keeps the integer division from losing the
            // fraction.
            const QPoint centre(grid->width() * (2 * cell.column + 1) / 36,
                                grid->height() * (2 * cell.row + 1) / 22);
            QTest::mouseClick(grid, Qt::LeftButton, {}, centre);
            QTest::keyClick(grid, cell.key);
            form.Click("Copy");
            EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), cell.copied);
        }
        form.Click("Close");
        EXPECT_FALSE(form.IsOpen());
    });
    std::int16_t element = 1;
    SHOWPERIODICTABLE(element);
    // The table only reads the caller's element, however far the selection has moved.
    EXPECT_EQ(element, 1);
}

}  // namespace
}  // namespace zp::dlg

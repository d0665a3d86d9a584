/*
 * Holds the help file against the program: the examples in its text are worked out on a sample
 * worksheet, and its keywords and links must lead to an entry. The examples are found by fixed
 * phrases, so the wording of the help text is part of what is tested. Two further tests use the
 * viewer itself, one for searching and going back, one for a help file that cannot be found.
 */
#include <cmath>

#include <QRegularExpression>
#include <QTextBrowser>
#include <gmock/gmock.h>

#include "engine/base/search_path.h"
#include "engine/formula/operations.h"
#include "platform/help_book.h"
#include "platform/qt_text.h"
#include "tests/support/recording_host.h"
#include "tests/support/shell/program_test.h"

namespace zp::test {
namespace {

class HelpTest : public tProgramTest {
protected:
    const tHelpBook book = tHelpBook::Read(LocateDataFile("ZPW.HLP"));
};

// Turns a name into column and row counted from 0: D1 becomes column 3, row 0.
tCellAddress CellNamed(const QString& name) {
    tCellAddress cell;
    std::size_t position = 0;
    ParseCellAddress(name.toStdString(), position, cell);
    return cell;
}

// Fills A1 to B5: column A counts from 1 to 5, and column B lies close to twice that, from 2.1 to
// 10.1.
void FillSampleSheet(tWorksheet& sheet) {
    int row = 0;
    for (const double y : {2.1, 3.9, 6.2, 7.8, 10.1}) {
        sheet.SetNumber(0, row, row + 1);
        sheet.SetNumber(1, row++, y);
    }
}

// Carries out the phrases "`entry` in D1", "D1 holds 1.5" and "`=formula` gives 1.5", and counts the results.
int CheckExamples(const QString& text) {
    static const QRegularExpression phrase(
        R"(`(?<entry>[^`]+)` (?:in (?<target>[A-Z]\d+)|gives (?<value>-?\d+(?:\.\d+)?)))"
        R"(|(?<cell>[A-Z]\d+) holds (?<held>-?\d+(?:\.\d+)?))");
    tWorksheet sheet(nullptr, "Sheet1");
    FillSampleSheet(sheet);

    int results = 0;
    // The text is simplified first, so a phrase that is broken over two lines still matches. The
    // phrases of one entry share the worksheet and run in order, so a later one can use cells that
    // an earlier one filled.
    for (const QRegularExpressionMatch& match : phrase.globalMatch(text.simplified())) {
        SCOPED_TRACE(match.captured().toStdString());
        // A phrase has at most one of the two names and the other is empty, so joining them picks
        // the one that is there.
        const QString name = match.captured("target") + match.captured("cell");
        // A formula that names no cell is worked out in Z1, away from the sample data.
        const tCellAddress cell = CellNamed(name.isEmpty() ? "Z1" : name);
        if (match.hasCaptured("entry")) {
            sheet.ParseInput(cell.firstColumn, cell.firstRow, FromQString(match.captured("entry")));
        }
        const QString number = match.captured("value") + match.captured("held");
        // An entry that is merely put into a cell states no result, so it is carried out but not
        // counted.
        if (number.isEmpty()) continue;

        // Allows half a unit of the last digit printed: for 1.25 the part after the point has 2
        // digits, which gives 0.01 and a tolerance of 0.005. For a whole number it is 0.5.
        const double lastDigit = std::pow(10, -number.section('.', 1).size());
        // A cell without a value gives NAN, which is near to nothing, so the check fails.
        EXPECT_NEAR(sheet.GetValue(cell.firstColumn, cell.firstRow).value_or(NAN), number.toDouble(),
                    lastDigit / 2);
        ++results;
    }
    return results;
}

TEST_F(HelpTest, EveryExampleGivesWhatItSays) {
    tRecordingHost host;
    int results = 0;
    for (const tHelpBook::tEntry* entry : book.Search("")) results += CheckExamples(entry->text);
    // Without a lower bound, a change of wording that the pattern no longer matches would let the
    // test pass with nothing checked.
    EXPECT_GT(results, 90) << "the examples are no longer recognised";
    EXPECT_THAT(host.errors, testing::IsEmpty());
    EXPECT_THAT(host.log, testing::IsEmpty());
}

TEST_F(HelpTest, EveryKeywordHasAnEntryAndEveryLinkATarget) {
    QStringList targets;
    for (const tUnaryOperation& unary : kUnaryOperations) {
        // Operations whose keyword is a single character need no entry of their own.
        if (unary.keyword.size() > 1) targets << ToQString(unary.keyword);
    }
    for (const auto table : {kStatistics, kFunctions, kProcedures}) {
        for (const tOperation& operation : table) targets << ToQString(operation.keyword);
    }
    // Captures what stands in the round brackets of a Markdown link, which has to be a name that
    // Find knows.
    const QRegularExpression link(R"(\]\(([^)]*)\))");
    for (const tHelpBook::tTopic& topic : book.Topics()) {
        for (const QRegularExpressionMatch& match : link.globalMatch(topic.markdown))
            targets << match.captured(1);
    }
    for (const QString& target : targets) EXPECT_NE(book.Find(target), nullptr) << target.toStdString();
}

TEST_F(HelpTest, TheViewerSearchesNamesFirstAndGoesBack) {
    Choose(tCommand::UsingHelp);
    const auto* browser = Main().findChild<QTextBrowser*>();
    // The first line of the text shown serves as the title of the page.
    const auto title = [browser] { return browser->toPlainText().section('\n', 0, 0).toStdString(); };
    EXPECT_EQ(title(), "Using help");

    Choose(tCommand::TopicSearch);
    Type("REGRES\n");
    EXPECT_EQ(title(), "Procedures");

    tFormDriver(browser->window()).Click("Back");
    EXPECT_EQ(title(), "Using help");
}

TEST_F(HelpTest, AMissingHelpFileIsReported) {
    // Replaces the search path after the fixture has read its book, so the failure is met by the
    // viewer alone.
    SetSearchPath({directory.Path()});
    Choose(tCommand::HelpContents);
    EXPECT_THAT(modal.messages, testing::ElementsAre("Error opening input file: ZPW.HLP"));
}

}  // namespace
}  // namespace zp::test

/*
 * Shows a help book in a window of its own, with lists to choose from beside a page of text.
 * Choices in either list, clicked links and the Show methods all go through Open, which finds the
 * entry, records it in the history and hands it to Display. GoBack drops the last entry and
 * displays the one before it. The history holds pointers into the viewer's own book, so the book
 * must not change once the window is built. Signals are blocked wherever the code itself alters a
 * list, so that only the user's choices open topics.
 */
#include "platform/help_viewer.h"

#include <utility>

#include <QAbstractTextDocumentLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QVBoxLayout>

namespace zp {
namespace {

constexpr QSize kWindowSize(920, 640);
constexpr int kListWidth = 240;
constexpr int kPageMargin = 14;
constexpr int kSpaceAboveHeading = 18;
constexpr int kSpaceBelowHeading = 6;
constexpr int kCellPadding = 4;

// Markdown has no say in spacing, and Qt's own is cramped.
void SpaceOut(QTextDocument& document, const QColor& ruling) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (format.headingLevel() == 0) continue;
        format.setTopMargin(kSpaceAboveHeading);
        format.setBottomMargin(kSpaceBelowHeading);
        QTextCursor(block).setBlockFormat(format);
    }
    // Only tables directly in the root frame are reached; one nested in another frame keeps Qt's
    // format.
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(ruling);
        format.setCellSpacing(0);
        format.setCellPadding(kCellPadding);
        format.setTopMargin(kCellPadding);
        format.setBottomMargin(kCellPadding);
        table->setFormat(format);
    }
}

// The heading is marked too, because one near the end of its topic cannot be scrolled to the top.
void ScrollToHeading(QTextBrowser& browser, const QString& heading) {
    const QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Only second-level headings are sought, so an entry for a whole topic leaves the page
        // unmarked. Of equal headings the first one wins.
        if (block.blockFormat().headingLevel() != 2 || block.text() != heading) continue;

        QTextEdit::ExtraSelection mark{QTextCursor(block)};
        mark.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        mark.format.setBackground(browser.palette().highlight());
        mark.format.setForeground(browser.palette().highlightedText());
        browser.setExtraSelections({mark});
        browser.verticalScrollBar()->setValue(
            qRound(document.documentLayout()->blockBoundingRect(block).top()));
        return;
    }
}

}  // namespace

tHelpViewer::tHelpViewer(tHelpBook book, QWidget* parent)
    : QWidget(parent, Qt::Window),
      book_(std::move(book)),
      pages_(new QTabWidget),
      contents_(new QListWidget),
      searchText_(new QLineEdit),
      matches_(new QListWidget),
      back_(new QPushButton("&Back")),
      browser_(new QTextBrowser) {
    setWindowTitle("Zephyrplot Help");
    resize(kWindowSize);

    for (const tHelpBook::tTopic& topic : book_.Topics()) contents_->addItem(topic.title);
    pages_->addTab(contents_, "&Contents");
    pages_->addTab(MakeSearchPage(), "&Search");
    pages_->setCornerWidget(back_);
    // The browser would otherwise try to load a link as a document itself. Clicks go to Open
    // instead, with the part behind the "#".
    browser_->setOpenLinks(false);
    browser_->document()->setDocumentMargin(kPageMargin);

    auto* splitter = new QSplitter;
    splitter->addWidget(pages_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    // The list starts at 240 and the page at 920 - 240 = 680. The stretch factor gives the page
    // the extra width when the window grows.
    splitter->setSizes({kListWidth, kWindowSize.width() - kListWidth});
    (new QVBoxLayout(this))->addWidget(splitter);

    connect(contents_, &QListWidget::currentTextChanged, this, &tHelpViewer::Open);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { Open(link.fragment()); });
    connect(back_, &QPushButton::clicked, this, &tHelpViewer::GoBack);
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

void tHelpViewer::ShowContents() {
    BringUp(contents_);
    Open(book_.Topics().front().title);
}

void tHelpViewer::ShowSearch() {
    BringUp(searchText_->parentWidget());
    // Only a viewer that has shown nothing yet opens the contents; otherwise the current topic
    // stays beside the search.
    if (history_.empty()) Open(book_.Topics().front().title);
    searchText_->clear();
    searchText_->setFocus();
}

void tHelpViewer::ShowUsingHelp() {
    BringUp(contents_);
    Open("Using help");
}

QWidget* tHelpViewer::MakeSearchPage() {
    searchText_->setPlaceholderText("Function, command or word");
    searchText_->setAccessibleName("Search for");
    matches_->setAccessibleName("Topics found");
    // With the field still empty every entry matches, so the list starts as a full index.
    ListMatches();

    connect(searchText_, &QLineEdit::textChanged, this, &tHelpViewer::ListMatches);
    // Making the first match current sets off the signal connected below, which opens it. With no
    // matches nothing happens.
    connect(searchText_, &QLineEdit::returnPressed, this, [this] { matches_->setCurrentRow(0); });
    connect(matches_, &QListWidget::currentTextChanged, this, &tHelpViewer::Open);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->addWidget(searchText_);
    column->addWidget(matches_);
    return page;
}

void tHelpViewer::ListMatches() {
    // Refilling the list can change its current item, which would otherwise open a topic while the
    // user is still typing.
    const QSignalBlocker quiet(matches_);
    matches_->clear();
    for (const tHelpBook::tEntry* entry : book_.Search(searchText_->text().trimmed())) {
        matches_->addItem(entry->heading);
    }
}

void tHelpViewer::Open(const QString& target) {
    const tHelpBook::tEntry* entry = book_.Find(target);
    if (!entry) return;
    // Opening the entry already on show adds nothing, or Back would seem to do nothing at the next
    // press.
    if (history_.empty() || history_.back() != entry) history_.push_back(entry);
    Display(*entry);
}

void tHelpViewer::GoBack() {
    // The last entry is the one on show, so going back takes at least two.
    if (history_.size() < 2) return;
    history_.pop_back();
    Display(*history_.back());
}

// The order matters: the text must be in place before it is spaced out, and the spacing moves the
// headings, so scrolling comes last.
void tHelpViewer::Display(const tHelpBook::tEntry& entry) {
    browser_->setExtraSelections({});
    browser_->setMarkdown(book_.Topics()[entry.topic].markdown);
    SpaceOut(*browser_->document(), palette().color(QPalette::Mid));
    ScrollToHeading(*browser_, entry.heading);

    // A change of row would call Open with the topic's title, which would add to the history and
    // lose the heading just scrolled to.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentRow(entry.topic);
    back_->setEnabled(history_.size() > 1);
}

void tHelpViewer::BringUp(QWidget* page) {
    pages_->setCurrentWidget(page);
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

}  // namespace zp

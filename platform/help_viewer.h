// The help window: the contents or the results of a search on the left, a topic on the right.
#pragma once

#include <vector>

#include <QWidget>

#include "platform/help_book.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace zp {

class tHelpViewer : public QWidget {
public:
    // The book must have a topic.
    tHelpViewer(tHelpBook book, QWidget* parent);

    // Each brings the window to the front.
    void ShowContents();
    void ShowSearch();
    void ShowUsingHelp();

private:
    QWidget* MakeSearchPage();
    void ListMatches();
    void Open(const QString& target);
    void GoBack();
    void Display(const tHelpBook::tEntry& entry);
    void BringUp(QWidget* page);

    tHelpBook book_;
    std::vector<const tHelpBook::tEntry*> history_;  // the last is on show
    QTabWidget* pages_;
    QListWidget* contents_;
    QLineEdit* searchText_;
    QListWidget* matches_;
    QPushButton* back_;
    QTextBrowser* browser_;
};

}  // namespace zp

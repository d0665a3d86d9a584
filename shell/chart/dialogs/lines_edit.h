// An edit for a text of several lines and of limited length.
#pragma once

#include <cstddef>
#include <string>

#include <QPlainTextEdit>

namespace zp {

class tLinesEdit : public QPlainTextEdit {
public:
    // The text, whose lines end in CR LF, is rewritten whenever the user changes it, and must outlive the
    // edit. The limit is raised for a text that is already longer. It is a chart text: Greek letters are kept
    // in the face "Symbol", and other characters that Windows-1252 lacks are refused.
    tLinesEdit(std::string& text, std::size_t maxLength);

private:
    std::string Text() const;
    void DropUnstorable();
    void DropExcess();

    std::size_t maxLength_;
};

}  // namespace zp

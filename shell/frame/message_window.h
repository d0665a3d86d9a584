// The window that collects the lines which any part of the program logs.
#pragma once

#include <cstddef>
#include <deque>

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>

namespace zp {

class tMsgWindow : public QAbstractScrollArea {
public:
    // The oldest lines go to make room.
    static constexpr std::size_t kMaxLines = 16380;

    tMsgWindow();

    const std::deque<QString>& Lines() const { return lines_; }

    // Cheap: the window catches up, and scrolls to the newest line, when events are next handled.
    void AddLine(const QString& text);
    void Clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Closing only minimises.
    void closeEvent(QCloseEvent* event) override;

private:
    void FitScrollBars(bool showNewest);

    std::deque<QString> lines_;
    QString longest_;
    QTimer catchUp_;
};

}  // namespace zp

// The line at the foot of the main window: a text, and a gauge for the progress of long operations.
#pragma once

#include <cstdint>

#include <QString>

#include "shell/panes/pane.h"

namespace zp {

class tStatusText : public tPane {
public:
    const QString& Text() const { return text_; }
    void SetText(const QString& text);

protected:
    void Paint(QPainter& painter, const QRect& area) override;

private:
    QString text_;
};

class tProgressGauge : public tPane {
public:
    std::int64_t Position() const { return position_; }

    void Start(std::int64_t total);
    void SetPosition(std::int64_t position);

protected:
    void Paint(QPainter& painter, const QRect& area) override;

private:
    QRect FilledPart() const;

    std::int64_t position_ = 0;
    std::int64_t total_ = 0;
};

class tStatusLine : public QWidget {
public:
    tStatusLine();

    tStatusText& Text() const { return *text_; }
    tProgressGauge& Gauge() const { return *gauge_; }

private:
    tStatusText* text_ = new tStatusText;
    tProgressGauge* gauge_ = new tProgressGauge;
};

}  // namespace zp

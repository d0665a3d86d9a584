// The one way in which the layers without Qt reach the user: boxes, log lines, status and progress.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zp {

enum class tAnswer { Yes, No, Cancel };

// The flags of a changed range.
inline constexpr int CHANGED_RESTART = 1;  // begins a new rectangle
inline constexpr int CHANGED_SEND = 2;     // tells the host now
inline constexpr int CHANGED_SPILL = 4;    // text that runs on to the right needs repainting too

struct tChangedRange {
    int firstColumn = 0;
    int firstRow = 0;
    int lastColumn = 0;
    int lastRow = 0;
    int flags = 0;

    bool operator==(const tChangedRange&) const = default;
};

// The main window is the program's host. This base is the host while there is none: it shows nothing and
// declines every question. Texts arrive as UTF-8.
class tHost {
public:
    virtual ~tHost() = default;

    virtual void ErrorBox(const std::string& /*text*/) {}
    virtual bool ConfirmBox(const std::string& /*text*/) { return false; }
    virtual bool QueryBox(const std::string& /*text*/) { return false; }
    virtual tAnswer QueryCancelBox(const std::string& /*text*/) { return tAnswer::Cancel; }
    // A Yes or No whose whole text must be read first: nothing in it is shortened, it scrolls where it is
    // longer than the screen, and No is the default.
    virtual bool QueryWholeBox(const std::string& /*text*/) { return false; }
    virtual void SetBusyCursor(bool /*on*/) {}

    virtual void LogLine(const std::string& /*text*/) {}
    virtual void ShowMessages() {}  // queued

    virtual void SetStatusText(const std::string& /*text*/) {}  // an empty text clears the line
    virtual void StartProgress(std::int64_t /*total*/) {}       // a total of 0 empties the gauge
    virtual void AdvanceProgress(std::int64_t /*step*/) {}
    virtual void SetProgressPosition(std::int64_t /*position*/) {}

    virtual void CellsChanged(const tChangedRange& /*range*/) {}
    virtual void RequestCommandRefresh() {}  // queued

    // Long operations call this often, so it must be cheap. The windows may repaint meanwhile, but no command
    // runs. True when the user has pressed Ctrl+Break since the last call.
    virtual bool PollBreak() { return false; }
};

// Makes a host the current one for as long as this object lives.
class tHostScope {
public:
    explicit tHostScope(tHost& host);
    tHostScope(const tHostScope&) = delete;
    tHostScope& operator=(const tHostScope&) = delete;
    ~tHostScope();

private:
    tHost* previous_;
};

tHost& Host();

// A message may join Windows-1252 texts with paths as the host spells them.
void ErrorBox(std::string_view text);
bool ConfirmBox(std::string_view text);  // OK or Cancel
bool QueryBox(std::string_view text);    // Yes or No
bool QueryWholeBox(std::string_view text);
tAnswer QueryCancelBox(std::string_view text);

// Calls do not nest: the first "off" brings the usual cursor back.
void SetBusyCursor(bool on);

// Adds a line to the messages window; an empty text is dropped.
void LogMessage(std::string_view text);
void ShowMessages();

void ShowStatus(std::string_view text);
void ClearStatus();

void StartProgress(std::int64_t total);
void AdvanceProgress(std::int64_t step);
void SetProgressPosition(std::int64_t position);
void EndProgress();

void RequestCommandRefresh();

// These nest, unlike SetBusyCursor: the hourglass stays until the outermost holder lets it go.
void HoldBusyCursor();
void ReleaseBusyCursor();

// Shows the hourglass for as long as it lives.
class tBusyScope {
public:
    tBusyScope() { HoldBusyCursor(); }
    tBusyScope(const tBusyScope&) = delete;
    tBusyScope& operator=(const tBusyScope&) = delete;
    ~tBusyScope() { ReleaseBusyCursor(); }
};

// Shows a status text and the progress gauge for as long as it lives.
class tProgressScope {
public:
    tProgressScope(std::string_view status, std::int64_t total);
    tProgressScope(const tProgressScope&) = delete;
    tProgressScope& operator=(const tProgressScope&) = delete;
    ~tProgressScope();
};

// A command that works through many rows or cells: the hourglass, a status text and the gauge for as long as
// it lives. With a question it also looks for Ctrl+Break, and asks it before the command stops. The gauge
// moves, and the windows repaint, a few hundred times at most.
class tLongOperation {
public:
    tLongOperation(std::string_view status, std::int64_t total, std::string_view breakQuestion = {});
    tLongOperation(const tLongOperation&) = delete;
    tLongOperation& operator=(const tLongOperation&) = delete;

    // Counts work done. False once the user has confirmed Ctrl+Break, and from then on.
    bool Advance(std::int64_t work = 1);

private:
    static constexpr std::int64_t kUpdates = 256;

    tBusyScope busy_;
    tProgressScope progress_;
    std::string breakQuestion_;
    std::int64_t done_ = 0;
    std::int64_t stride_;
    std::int64_t nextUpdate_;
    bool stopped_ = false;
};

}  // namespace zp

/*
 * Forwards the free functions for boxes, log lines, status and progress to whichever host is
 * current, turning texts into UTF-8 on the way. A tHostScope swaps the current host and puts the
 * former one back, so scopes must end in the reverse order of their start. Before the first scope
 * a silent host answers, so the calls work without a window.
 */
#include "engine/base/host.h"

#include <algorithm>
#include <utility>

#include "engine/base/encoding.h"

namespace zp {
namespace {

tHost silentHost;
tHost* currentHost = &silentHost;

}  // namespace

tHostScope::tHostScope(tHost& host) : previous_(std::exchange(currentHost, &host)) {}

tHostScope::~tHostScope() {
    currentHost = previous_;
}

tHost& Host() {
    return *currentHost;
}

void ErrorBox(std::string_view text) {
    Host().ErrorBox(MessageToUtf8(text));
}

bool ConfirmBox(std::string_view text) {
    return Host().ConfirmBox(MessageToUtf8(text));
}

bool QueryBox(std::string_view text) {
    return Host().QueryBox(MessageToUtf8(text));
}

bool QueryWholeBox(std::string_view text) {
    return Host().QueryWholeBox(MessageToUtf8(text));
}

tAnswer QueryCancelBox(std::string_view text) {
    return Host().QueryCancelBox(MessageToUtf8(text));
}

void SetBusyCursor(bool on) {
    Host().SetBusyCursor(on);
}

void LogMessage(std::string_view text) {
    if (!text.empty()) Host().LogLine(MessageToUtf8(text));
}

void ShowMessages() {
    Host().ShowMessages();
}

void ShowStatus(std::string_view text) {
    Host().SetStatusText(MessageToUtf8(text));
}

void ClearStatus() {
    Host().SetStatusText({});
}

void StartProgress(std::int64_t total) {
    Host().StartProgress(total);
}

void AdvanceProgress(std::int64_t step) {
    Host().AdvanceProgress(step);
}

void SetProgressPosition(std::int64_t position) {
    Host().SetProgressPosition(position);
}

void EndProgress() {
    Host().StartProgress(0);
}

void RequestCommandRefresh() {
    Host().RequestCommandRefresh();
}

tProgressScope::tProgressScope(std::string_view status, std::int64_t total) {
    ShowStatus(status);
    StartProgress(total);
}

tProgressScope::~tProgressScope() {
    ClearStatus();
    EndProgress();
}

namespace {

// Only the steps from 0 to 1 and from 1 to 0 reach the host, whose own cursor call does not nest.
int BusyHolders = 0;

}  // namespace

void HoldBusyCursor() {
    if (BusyHolders++ == 0) SetBusyCursor(true);
}

void ReleaseBusyCursor() {
    if (--BusyHolders == 0) SetBusyCursor(false);
}

// A total of 10000 gives a stride of 39; a total below 512 gives 1, so the stride is never zero.
tLongOperation::tLongOperation(std::string_view status, std::int64_t total, std::string_view breakQuestion)
    : progress_(status, total),
      breakQuestion_(breakQuestion),
      stride_(std::max<std::int64_t>(total / kUpdates, 1)),
      nextUpdate_(stride_) {}

bool tLongOperation::Advance(std::int64_t work) {
    done_ += work;
    if (stopped_ || done_ < nextUpdate_) return !stopped_;
    // Counted from the work done, not from the missed threshold, so one large step causes one
    // update: with a stride of 39, Advance(100) sets the next at 139.
    nextUpdate_ = done_ + stride_;
    SetProgressPosition(done_);
    if (!breakQuestion_.empty() && Host().PollBreak()) stopped_ = QueryBox(breakQuestion_);
    return !stopped_;
}

}  // namespace zp

// A host that records what it is told and answers questions from a script.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/host.h"

namespace zp::test {

// It is the current host for as long as it lives.
class tRecordingHost : public tHost {
public:
    std::vector<std::string> errors;
    std::vector<std::string> questions;
    std::vector<std::string> log;
    std::vector<std::string> statusTexts;
    std::vector<tChangedRange> changes;
    int showMessagesCount = 0;
    bool busy = false;
    std::int64_t progressTotal = 0;

    std::deque<tAnswer> answers;  // Cancel once they run out
    std::function<bool()> onPollBreak = [] { return false; };

    void ErrorBox(const std::string& text) override { errors.push_back(text); }
    // This takes one scripted answer like every other question, and both No and Cancel come back
    // as false.
    bool ConfirmBox(const std::string& text) override { return QueryCancelBox(text) == tAnswer::Yes; }
    bool QueryBox(const std::string& text) override { return QueryCancelBox(text) == tAnswer::Yes; }
    bool QueryWholeBox(const std::string& text) override { return QueryBox(text); }
    // The yes-or-no boxes all end here, so questions and answers pair off in the order asked,
    // whichever kind of box was used. With answers Yes, No a ConfirmBox gives true, the next
    // QueryBox false, and a third question is still recorded.
    tAnswer QueryCancelBox(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return tAnswer::Cancel;
        const tAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void SetBusyCursor(bool on) override { busy = on; }
    void LogLine(const std::string& text) override { log.push_back(text); }
    void ShowMessages() override { ++showMessagesCount; }
    void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
    void StartProgress(std::int64_t total) override { progressTotal = total; }
    void CellsChanged(const tChangedRange& range) override { changes.push_back(range); }
    // The callback must hold something callable, because calling an empty std::function throws.
    bool PollBreak() override { return onPollBreak(); }

private:
    // Declared last, so it is built after the records and destroyed before them. While this host
    // is current, its fields therefore exist.
    tHostScope scope_{*this};
};

}  // namespace zp::test

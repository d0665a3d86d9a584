// The host that the lower layers talk to while the main window exists.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include <QMessageBox>

#include "engine/base/host.h"
#include "shell/frame/event_pump.h"

namespace zp {

class tMsgWindow;
class tStatusLine;

// Requests that come in bursts, such as showing the messages or refreshing the commands, go
// through queued calls on the pump; the others act directly. The order of the data members
// matters, as the later ones use the earlier.
class tWindowHost : public tHost {
public:
    // The widgets are held by reference and must outlive the host. The functions are how the host
    // reaches the main window without knowing its class.
    struct tWindows {
        QWidget& main;
        tMsgWindow& messages;
        tStatusLine& statusLine;
        std::function<void()> showMessages;
        std::function<void()> refreshCommands;
        std::function<void(const tChangedRange&)> cellsChanged;
    };

    explicit tWindowHost(tWindows windows);
    ~tWindowHost() override;

    tEventPump& Pump() { return pump_; }

    // Status texts and progress are ignored until this is called.
    void EndSetUp() { setUpDone_ = true; }

    // Raised while a pane paints, an error waits until it has finished, and a question is declined.
    void ErrorBox(const std::string& text) override;
    // True only if the user agreed: a declined question gives false, as Cancel or No does.
    bool ConfirmBox(const std::string& text) override;
    bool QueryBox(const std::string& text) override;
    bool QueryWholeBox(const std::string& text) override;
    // A declined question gives Cancel here, not No.
    tAnswer QueryCancelBox(const std::string& text) override;
    void SetBusyCursor(bool on) override;

    void LogLine(const std::string& text) override;
    void ShowMessages() override { showMessages_.Request(); }

    void SetStatusText(const std::string& text) override;
    void StartProgress(std::int64_t total) override;
    void AdvanceProgress(std::int64_t step) override;
    void SetProgressPosition(std::int64_t position) override;

    void CellsChanged(const tChangedRange& range) override;
    void RequestCommandRefresh() override { refreshCommands_.Request(); }
    // Events may run inside this call, so the caller's data can change across it.
    bool PollBreak() override;

private:
    bool MayShowBox() const;
    int ShowBox(QMessageBox::Icon icon, const char* caption, const std::string& text,
                QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);
    void DeliverChanges();

    tWindows windows_;
    // Must stay below windows_ and above the queued calls: members are built in this order, and
    // those calls take both the pump and the functions in windows_.
    tEventPump pump_{[this] { DeliverChanges(); }};
    tQueuedCall showMessages_{pump_, windows_.showMessages};
    tQueuedCall refreshCommands_{pump_, windows_.refreshCommands};
    tQueuedCall deliverChanges_{pump_, [this] { DeliverChanges(); }};
    // Empty while there is nothing to deliver; otherwise one range that covers all changes since
    // the last delivery.
    std::optional<tChangedRange> changed_;
    // Texts already posted because no box could be shown when they were raised.
    std::set<std::string> paintingErrors_;
    // Whether this host has a wait cursor on Qt's stack; SetBusyCursor keeps the two in step.
    bool busy_ = false;
    bool setUpDone_ = false;
    // Must stay last: it is built after the other members and destroyed before them, so the scope
    // never refers to a host whose pump or queued calls are gone.
    tHostScope scope_{*this};
};

}  // namespace zp

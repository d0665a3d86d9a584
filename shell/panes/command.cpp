/*
 * Finds a command's handler in a map; Run goes through StateOf, so a disabled or unknown command
 * is ignored.
 */
#include "shell/panes/command.h"

#include <utility>

namespace zp {

tCommandState tCommandTarget::StateOf(tCommand command) const {
    const auto found = handlers_.find(command);
    if (found == handlers_.end()) return {};
    const tHandler& handler = found->second;
    // Without a rule a command counts as enabled, but not as checked.
    return {.enabled = !handler.enabled || handler.enabled(),
            .checked = handler.checked && handler.checked()};
}

void tCommandTarget::Run(tCommand command) {
    if (StateOf(command).enabled) handlers_.at(command).run();
}

void tCommandTarget::Handle(tCommand command, std::function<void()> run) {
    Handle(command, {}, std::move(run));
}

void tCommandTarget::Handle(tCommand command, tRule enabled, std::function<void()> run) {
    // Replaces the whole entry, including a rule set by CheckWhen.
    handlers_[command] = {.run = std::move(run), .enabled = std::move(enabled)};
}

void tCommandTarget::CheckWhen(tCommand command, tRule checked) {
    // Throws if Handle has not been called for the command before.
    handlers_.at(command).checked = std::move(checked);
}

}  // namespace zp

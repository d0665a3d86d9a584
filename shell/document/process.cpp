/*
 * Starts a program with posix_spawn and polls until it ends, the time limit passes or the user
 * breaks off. ExecAndWait has Spawn split the text into arguments, shows a failed start as a
 * DOS-style message, and hands a program that it stops waiting for to LeaveRunning, which collects
 * the exit status later.
 */
#include "shell/document/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/host.h"
#include "engine/base/text.h"

namespace zp {
namespace {

std::string DosErrorText(int systemError) {
    switch (systemError) {
    case ENOENT: return "File not found error";
    case ENOTDIR: return "Path not found error";
    case EACCES:
    case EPERM: return "Access denied error";
    case EBADF: return "Invalid handle error";
    case ENOMEM: return "Not enough memory error";
    case E2BIG: return "Invalid environment error";
    case ENOEXEC: return "Invalid EXE format error";
    case EMFILE:
    case ENFILE: return "No more files error";
    default: return "DOS System error";
    }
}

void ReportFailure(const std::string& what, const tPath& program) {
    ErrorBox(what + " trying to execute \"" + program.native() + "\".");
}

// Gives the system's error number, or 0.
int Spawn(const tPath& program, std::string_view argumentText, pid_t& process) {
    std::vector<std::string> words = {program};
    std::ranges::move(ArgumentWords(argumentText), std::back_inserter(words));
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, so words must not change from here until the
    // spawn; the null ends the list.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    int error = ::posix_spawn_file_actions_init(&actions);
    if (error != 0) return error;
    // The new process changes directory before the program is looked up, so a relative program
    // path would be sought from there; ExecAndWait passes a full one.
    error = ::posix_spawn_file_actions_addchdir_np(&actions, program.parent_path().c_str());
    // Reads from standard input meet end of file at once instead of waiting on our own input.
    if (error == 0)
        error = ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (error == 0)
        error = ::posix_spawn(&process, program.c_str(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Somebody must collect a program's exit status, or the system keeps it for as long as we run.
void LeaveRunning(pid_t process) {
    static std::vector<pid_t> running;
    running.push_back(process);
    // Zero means still running; a collected program or an error leaves the list. Each call also
    // sweeps those left by earlier ones.
    std::erase_if(running, [](pid_t id) { return ::waitpid(id, nullptr, WNOHANG) != 0; });
}

}  // namespace

std::vector<std::string> ArgumentWords(std::string_view argumentText) {
    std::vector<std::string> words;
    for (tWord word; word = SplitWord(argumentText, kBlanks), !word.text.empty();)
        words.emplace_back(word.text);
    return words;
}

bool ExecAndWait(const tPath& program, std::string_view argumentText, std::chrono::milliseconds timeLimit) {
    constexpr std::chrono::milliseconds kPollInterval(5);

    pid_t process = 0;
    if (const int error = Spawn(FullPath(program), argumentText, process)) {
        ReportFailure(DosErrorText(error), program);
        return false;
    }

    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    int status = 0;
    while (::waitpid(process, &status, WNOHANG) == 0) {
        const bool timedOut = std::chrono::steady_clock::now() > deadline;
        // A time-out settles it without polling for a break, and only the time-out is reported
        // here.
        if (timedOut || Host().PollBreak()) {
            LeaveRunning(process);
            if (timedOut) ReportFailure("Time-out error", program);
            return false;
        }
        std::this_thread::sleep_for(kPollInterval);
    }

    // A program that crashed may have left half an answer.
    if (WIFSIGNALED(status)) ReportFailure("Abnormal termination error", program);
    return !WIFSIGNALED(status);
}

}  // namespace zp

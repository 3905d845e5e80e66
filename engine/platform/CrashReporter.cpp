/*
 * Appends a report to a log when the process dies of a fatal signal or through terminate, then
 * lets it die by the default action. Start builds the path and header beforehand, so WriteCrash
 * only reads finished strings, and it installs the handlers after those are ready.
 */
#include "engine/platform/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <exception>

namespace Engine {

namespace {

std::string logPath;
std::string header;
bool started = false;
constexpr int FATAL_SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};
// A stack overflow leaves no room on the thread's own stack for the handler.
alignas(16) char signalStack[64 * 1024];

void WriteText(int fd, const char* text) {
    ssize_t ignored = ::write(fd, text, std::strlen(text));
    (void)ignored;
}

// Only async-signal-safe calls from here on.
void WriteCrash(const char* reason, int signalNumber) {
    int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (fd < 0) return;
    WriteText(fd, header.c_str());
    WriteText(fd, reason);
    char number[16];
    int length = 0;
    // Digits come out lowest first and are written in reverse below: 12 is stored as 2, 1. The
    // length test lets 0 still produce one digit.
    for (int value = signalNumber; length == 0 || value > 0; value /= 10)
        number[length++] = static_cast<char>('0' + value % 10);
    WriteText(fd, " ");
    while (length > 0) {
        char digit[2] = {number[--length], 0};
        WriteText(fd, digit);
    }
    WriteText(fd, "\n");
    void* frames[64];
    int count = ::backtrace(frames, 64);
    ::backtrace_symbols_fd(frames, count, fd);
    WriteText(fd, "\n");
    ::close(fd);
}

void OnFatalSignal(int signalNumber) {
    WriteCrash("signal", signalNumber);
    // The signal stays blocked while its handler runs, so the raised one waits until the return
    // and then ends the process with the original signal.
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void InstallHandlers() {
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    // Without this flag the handler would run on the overflowed stack despite sigaltstack.
    action.sa_flags = SA_ONSTACK;
    for (int signalNumber : FATAL_SIGNALS) ::sigaction(signalNumber, &action, nullptr);
}

void OnTerminate() {
    WriteCrash("unhandled exception, terminate", 0);
    // Otherwise abort would enter OnFatalSignal and write a second report.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace

void CrashReporter::Start(const std::string& applicationId, const std::string& folder) {
    // Joined as is, so the folder must bring its own trailing separator.
    logPath = folder + FILE_NAME;
    header = "crash of application " + applicationId + ": ";
    // Load the unwinder now: it must not allocate inside a signal handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);
    InstallHandlers();
    std::set_terminate(OnTerminate);
    started = true;
}

bool CrashReporter::IsStarted() { return started; }

const std::string& CrashReporter::GetLogPath() { return logPath; }

}  // namespace Engine

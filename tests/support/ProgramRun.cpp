/*
 * Runs the game's program as a child process and returns its output and exit code. Arguments and
 * environment are gathered as strings, then handed to the spawn call as pointer arrays. The call
 * blocks until the program has ended.
 */
#include "tests/support/ProgramRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace TestSupport {

namespace {

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn.
// The closing null marks the end of the array.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool IsOverridden(const std::string& variable, const std::vector<std::string>& overrides) {
    // Keeping the "=" makes the match exact: "HOME=" does not match "HOMEPAGE=x".
    const std::string name = variable.substr(0, variable.find('=') + 1);
    for (const std::string& given : overrides) {
        if (given.starts_with(name)) return true;
    }
    return false;
}

std::string ReadAll(int fd) {
    std::string text;
    char chunk[4096];
    for (ssize_t read; (read = ::read(fd, chunk, sizeof chunk)) != 0;) {
        // An interrupted read is tried again; any other error ends the loop with the text read so
        // far.
        if (read < 0 && errno == EINTR) continue;
        if (read < 0) break;
        text.append(chunk, static_cast<size_t>(read));
    }
    return text;
}

}  // namespace

ProgramResult RunProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    std::vector<std::string> argv{PLAY_PROGRAM};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> envp = environment;
    for (char** variable = environ; *variable; ++variable) {
        if (!IsOverridden(*variable, environment)) envp.emplace_back(*variable);
    }

    int output[2];
    if (::pipe(output) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    // Both streams share one pipe, which keeps their output in the order written.
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    pid_t child = 0;
    std::vector<char*> argPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(envp);
    const int error = ::posix_spawn(&child, argv[0].c_str(), &actions, nullptr, argPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    ProgramResult result;
    if (error != 0) {
        ::close(output[0]);
        return result;
    }
    // Reading ends only once all write ends are closed, hence the parent closes its own first.
    // Waiting before reading could hang, as a child blocks when the pipe is full.
    result.output = ReadAll(output[0]);
    ::close(output[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal keeps the -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace TestSupport

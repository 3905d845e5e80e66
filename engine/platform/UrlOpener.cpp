/*
 * Checks an address, starts the configured program on it as a child process with silenced output,
 * and returns without waiting for it. A detached thread collects the child's exit status. The
 * spawn functions return their error number directly, which Open turns into the logged message.
 */
#include "engine/platform/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Settings.h"

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace Engine {

namespace {

const SettingKey URL_OPENER{"urlOpener", "xdg-open", "the program that opens web addresses"};

// The opener's output would otherwise land in the game's log.
int SilenceOutput(posix_spawn_file_actions_t& actions) {
    if (int error = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0)) return error;
    if (int error = posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0)) return error;
    // Error output is made a copy of descriptor 1, so this step must follow the one that opens it.
    return posix_spawn_file_actions_adddup2(&actions, 1, 2);
}

int Spawn(const std::string& opener, const std::string& url, pid_t& pid) {
    posix_spawn_file_actions_t actions;
    if (int error = posix_spawn_file_actions_init(&actions)) return error;
    int error = SilenceOutput(actions);
    if (error == 0) {
        // The argument array wants non-const pointers and a null at its end. The strings belong to
        // the caller and outlive the spawn call.
        char* argv[] = {const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
        // An opener name without a slash is searched for in PATH.
        error = posix_spawnp(&pid, opener.c_str(), &actions, nullptr, argv, environ);
    }
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Reaped off the main thread, so the opener never lingers as a zombie.
void Reap(pid_t pid) {
    // The process id is captured by value because the thread outlives this call.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace

bool UrlOpener::Open(const std::string& url) {
    if (!Http::IsAllowedUrl(url)) {
        Log::Warning("only http and https addresses are opened; refused " + url);
        return false;
    }
    const std::string opener = Settings::Get(URL_OPENER);
    pid_t pid = 0;
    if (int error = Spawn(opener, url, pid); error != 0) {
        Log::Error("could not start " + opener + ": " + std::strerror(error));
        return false;
    }
    Reap(pid);
    return true;
}

}  // namespace Engine

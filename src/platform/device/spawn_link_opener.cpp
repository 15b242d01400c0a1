/*
 * Starts xdg-open for a link without waiting for it, and keeps the child's id so that its exit
 * status can be collected later.
 */
#include "platform/device/spawn_link_opener.h"

#include <cerrno>
#include <system_error>

#include <spawn.h>
#include <sys/wait.h>

#include "core/log/log.h"

extern char** environ;

namespace px::device {

pid_t SpawnProgram(const std::vector<std::string>& argv) {
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    // posix_spawnp finds the end of the arguments by this null.
    arguments.push_back(nullptr);
    pid_t child = -1;
    const int error = ::posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ);
    if (error != 0) {
        errno = error;
        return -1;
    }
    return child;
}

SpawnLinkOpener::~SpawnLinkOpener() {
    ReapFinished();
}

bool SpawnLinkOpener::Launch(const std::string& url) {
    ReapFinished();
    const pid_t child = spawn_({"xdg-open", url});
    if (child < 0) {
        const int error = errno;
        log::Warning("Cannot open the link \"{}\": xdg-open: {}", url, std::generic_category().message(error));
        return false;
    }
    // An id of 0 is success with nothing to reap; waitpid would read it as any child in the
    // process group.
    if (child > 0) children_.push_back(child);
    return true;
}

void SpawnLinkOpener::ReapFinished() {
    // With WNOHANG, waitpid returns 0 for a child still running, which stays listed.
    std::erase_if(children_, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

}  // namespace px::device

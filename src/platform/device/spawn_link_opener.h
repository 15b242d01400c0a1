#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/device/link_opener.h"

namespace px::device {

// Starts a program found on PATH with exactly these arguments (argv[0] first), without a shell. Returns the child's
// id, which the caller reaps when positive, or -1 with errno set.
using SpawnFunction = std::function<pid_t(const std::vector<std::string>& argv)>;

// posix_spawnp, with the process's environment.
pid_t SpawnProgram(const std::vector<std::string>& argv);

// Opens links with xdg-open, the link as its one argument. Finished children are reaped on later calls and on
// destruction, without waiting for any.
class SpawnLinkOpener final : public LinkOpener {
public:
    explicit SpawnLinkOpener(SpawnFunction spawn = SpawnProgram) : spawn_(std::move(spawn)) {}
    ~SpawnLinkOpener() override;
    SpawnLinkOpener(const SpawnLinkOpener&) = delete;
    SpawnLinkOpener& operator=(const SpawnLinkOpener&) = delete;

protected:
    bool Launch(const std::string& url) override;

private:
    void ReapFinished();

    SpawnFunction spawn_;
    std::vector<pid_t> children_;
};

}  // namespace px::device

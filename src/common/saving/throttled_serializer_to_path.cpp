#include "common/saving/throttled_serializer_to_path.h"

#include <algorithm>

#include "core/log/log.h"
#include "core/tasks/scheduler.h"

namespace px::saving::detail {
namespace {

// Clears the flag however the flush ends, also when its coroutine is destroyed while it waits.
class ClearOnExit {
public:
    explicit ClearOnExit(bool& flag) : flag_(flag) {}
    ~ClearOnExit() { flag_ = false; }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

private:
    bool& flag_;
};

}  // namespace

EndOfFrameWrites::~EndOfFrameWrites() {
    WritePending();
}

void EndOfFrameWrites::Request(Key key, std::string path, Write write) {
    const auto found = std::ranges::find(pending_, key, &Pending::key);
    if (found != pending_.end()) {
        found->path = std::move(path);
        found->write = std::move(write);
    } else {
        pending_.push_back({key, std::move(path), std::move(write)});
    }
    if (isScheduledForEndOfFrame_) return;
    isScheduledForEndOfFrame_ = true;
    scope_.Start(&EndOfFrameWrites::FlushAtEndOfFrame, this).Forget();
}

tasks::Task<> EndOfFrameWrites::FlushAtEndOfFrame() {
    const ClearOnExit clear(isScheduledForEndOfFrame_);
    co_await tasks::Yield(tasks::FramePoint::EndOfFrame);
    // Cleared before writing, so that a request made by a write is flushed at the end of the next frame.
    isScheduledForEndOfFrame_ = false;
    WritePending();
}

void EndOfFrameWrites::WritePending() noexcept {
    std::vector<Pending> writing = std::exchange(pending_, {});
    std::vector<Pending> failed;
    for (Pending& entry : writing) {
        try {
            const files::FileResult result = entry.write(entry.path);
            if (result.Ok()) continue;
            log::Error("Could not save {}: {}", entry.path, result.message);
        } catch (...) {
            log::CurrentException("Could not save " + entry.path);
        }
        failed.push_back(std::move(entry));
    }
    // A failed object passed again during the writes is already pending with its newer path.
    std::erase_if(failed, [&](const Pending& entry) {
        return std::ranges::find(pending_, entry.key, &Pending::key) != pending_.end();
    });
    pending_.insert(pending_.begin(), std::make_move_iterator(failed.begin()), std::make_move_iterator(failed.end()));
}

}  // namespace px::saving::detail

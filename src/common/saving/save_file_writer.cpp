/*
 * Writes files either inside the call or on a worker thread, and keeps each outcome until
 * TakeFinished collects it. In the background writer, Write fills the pending_ slot; Run empties
 * it, writes without holding the lock and records the result. mutex_ guards that shared state, and
 * changed_ signals both new work to the worker and completion to Flush.
 */
#include "common/saving/save_file_writer.h"

#include <exception>
#include <utility>

namespace px::saving {
namespace {

// Turns exceptions into failed results; one leaving Run would end the process through
// std::terminate.
files::FileResult WriteFile(files::FileSystem& files, const std::string& path, const files::Bytes& bytes) {
    try {
        return files.WriteAtomically(path, bytes);
    } catch (const std::exception& error) {
        return files::FileResult::Failure(error.what());
    } catch (...) {
        return files::FileResult::Failure("unknown error");
    }
}

}  // namespace

void SynchronousSaveFileWriter::Write(std::string path, files::Bytes bytes) {
    files::FileResult result = WriteFile(*files_, path, bytes);
    finished_.push_back({std::move(path), std::move(result)});
}

std::vector<FinishedWrite> SynchronousSaveFileWriter::TakeFinished() {
    return std::exchange(finished_, {});
}

BackgroundSaveFileWriter::BackgroundSaveFileWriter(std::shared_ptr<files::FileSystem> files)
    : files_(std::move(files)), worker_(&BackgroundSaveFileWriter::Run, this) {}

BackgroundSaveFileWriter::~BackgroundSaveFileWriter() {
    {
        const std::scoped_lock lock(mutex_);
        isStopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void BackgroundSaveFileWriter::Write(std::string path, files::Bytes bytes) {
    {
        const std::scoped_lock lock(mutex_);
        pending_ = Pending{std::move(path), std::move(bytes)};
    }
    // Flush waits on the same condition variable, so notify_one could wake a flushing thread and
    // leave the worker asleep.
    changed_.notify_all();
}

void BackgroundSaveFileWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !isWriting_; });
}

bool BackgroundSaveFileWriter::IsBusy() {
    const std::scoped_lock lock(mutex_);
    return pending_ || isWriting_;
}

std::vector<FinishedWrite> BackgroundSaveFileWriter::TakeFinished() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void BackgroundSaveFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || isStopping_; });
        // Stopping still writes what was handed over: progress asked to be saved is not dropped.
        if (!pending_) return;
        Pending writing = std::move(*pending_);
        pending_.reset();
        // Set under the same lock that emptied pending_, so Flush and IsBusy cannot see the writer
        // as idle in between.
        isWriting_ = true;
        lock.unlock();
        files::FileResult result = WriteFile(*files_, writing.path, writing.bytes);
        lock.lock();
        isWriting_ = false;
        // Stored before the lock is released again, so a TakeFinished that follows Flush finds
        // this outcome.
        finished_.push_back({std::move(writing.path), std::move(result)});
        changed_.notify_all();
    }
}

}  // namespace px::saving

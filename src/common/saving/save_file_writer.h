#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/file_system.h"

namespace px::saving {

// How one handed-over write ended.
struct FinishedWrite {
    std::string path;
    files::FileResult result;
};

// Puts encoded save files on the disk, each with FileSystem::WriteAtomically, in the order they were handed over.
// The outcomes are collected by the caller on its own thread, so that failures are reported where the game runs.
class ISaveFileWriter {
public:
    virtual ~ISaveFileWriter() = default;

    // Hands over the whole new contents of `path`.
    virtual void Write(std::string path, files::Bytes bytes) = 0;
    // Returns once every write handed over so far is on the disk (or has failed).
    virtual void Flush() = 0;
    // Whether a write handed over has not finished yet.
    virtual bool IsBusy() = 0;
    // The writes finished since the last call, oldest first.
    virtual std::vector<FinishedWrite> TakeFinished() = 0;
};

// Writes inside Write, on the caller's thread: for the headless game and tests, whose runs must not depend on timing.
class SynchronousSaveFileWriter final : public ISaveFileWriter {
public:
    explicit SynchronousSaveFileWriter(std::shared_ptr<files::FileSystem> files) : files_(std::move(files)) {}

    void Write(std::string path, files::Bytes bytes) override;
    void Flush() override {}
    bool IsBusy() override { return false; }
    std::vector<FinishedWrite> TakeFinished() override;

private:
    std::shared_ptr<files::FileSystem> files_;
    std::vector<FinishedWrite> finished_;
};

// Writes on one worker thread, so that the frame never waits on the disk. It holds at most one write that has not
// started: a newer one replaces it, and the replaced write is never reported. So it serves one file, whose newer
// contents make the older ones moot. Destruction finishes what was handed over. The file system must allow use from the
// worker while the caller's thread uses it for other files.
class BackgroundSaveFileWriter final : public ISaveFileWriter {
public:
    explicit BackgroundSaveFileWriter(std::shared_ptr<files::FileSystem> files);
    ~BackgroundSaveFileWriter() override;
    BackgroundSaveFileWriter(const BackgroundSaveFileWriter&) = delete;
    BackgroundSaveFileWriter& operator=(const BackgroundSaveFileWriter&) = delete;

    void Write(std::string path, files::Bytes bytes) override;
    void Flush() override;
    bool IsBusy() override;
    std::vector<FinishedWrite> TakeFinished() override;

private:
    struct Pending {
        std::string path;
        files::Bytes bytes;
    };
    void Run();

    std::shared_ptr<files::FileSystem> files_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Pending> pending_;
    bool isWriting_ = false;
    bool isStopping_ = false;
    std::vector<FinishedWrite> finished_;
    // Last, so that the worker starts after the fields it uses.
    std::thread worker_;
};

}  // namespace px::saving

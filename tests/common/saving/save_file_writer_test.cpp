/*
 * Exercises the two save file writers against files held in memory. The background writer is
 * slowed by a gate that blocks a write at its start, so a test can fix what is on the disk and
 * what is still queued before it looks. Each test hands over writes, lets them through with Open,
 * Flush or destruction, and then compares the files, the recorded order of writes and the finished
 * results. The synchronous writer needs no gate, because its results are there when Write returns.
 */
#include "common/saving/save_file_writer.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/faulty_file_system.h"
#include "engine/files/memory_file_system.h"

namespace px::saving {
namespace {

files::Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

// Files in memory behind a lock; while closed, each write of a file waits at its start until the test opens it.
class GatedFileSystem final : public files::FileSystem {
public:
    explicit GatedFileSystem(files::FileSystem& inner) : inner_(inner) {}

    void Close() {
        const std::scoped_lock lock(mutex_);
        closed_ = true;
    }
    void Open() {
        {
            const std::scoped_lock lock(mutex_);
            closed_ = false;
        }
        // Notified after the lock is released, so a woken writer can take the mutex at once.
        changed_.notify_all();
    }
    // Returns once a write waits at the closed gate.
    void WaitForWriter() {
        std::unique_lock lock(mutex_);
        // The predicate also covers a writer that arrived before this call, since its count is
        // already raised.
        changed_.wait(lock, [this] { return waiting_ > 0; });
    }
    // The files written, in order, with their contents.
    std::vector<std::string> Written() {
        const std::scoped_lock lock(mutex_);
        return written_;
    }

    files::ReadResult Read(std::string_view path) override {
        return Locked([&] { return inner_.Read(path); });
    }
    files::FileResult WriteAndSync(std::string_view path, std::span<const uint8_t> bytes) override {
        std::unique_lock lock(mutex_);
        // The count is raised before the wait and announced at once, because WaitForWriter sleeps
        // on the same condition variable. Without the notification the test could sleep on while
        // the writer sits at the gate.
        ++waiting_;
        changed_.notify_all();
        // Waiting gives up the mutex, so Open, Written and the other file operations can still run
        // while a write is held. With the gate open the predicate is true and the write passes
        // straight through.
        changed_.wait(lock, [this] { return !closed_; });
        --waiting_;
        // Recorded after the gate, so a held write does not show up in Written until it is let
        // through.
        written_.push_back(std::string(path) + "=" + std::string(bytes.begin(), bytes.end()));
        return inner_.WriteAndSync(path, bytes);
    }
    files::FileResult Rename(std::string_view from, std::string_view to) override {
        return Locked([&] { return inner_.Rename(from, to); });
    }
    files::FileResult SyncFolder(std::string_view path) override {
        return Locked([&] { return inner_.SyncFolder(path); });
    }
    files::FileResult Remove(std::string_view path) override {
        return Locked([&] { return inner_.Remove(path); });
    }
    bool Exists(std::string_view path) override {
        return Locked([&] { return inner_.Exists(path); });
    }
    files::FileResult CreateFolders(std::string_view path) override {
        return Locked([&] { return inner_.CreateFolders(path); });
    }
    files::ListResult List(std::string_view path) override {
        return Locked([&] { return inner_.List(path); });
    }

private:
    // Runs the operation under the mutex and passes its result on. The mutex is not recursive, so
    // an operation must not call back into this object.
    template <class F>
    std::invoke_result_t<F&> Locked(F&& operation) {
        const std::scoped_lock lock(mutex_);
        return operation();
    }

    files::FileSystem& inner_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool closed_ = false;
    int waiting_ = 0;
    std::vector<std::string> written_;
};

// Turns each result into a line such as "/data/data.save ok", so order and success can be compared
// in one expectation.
std::vector<std::string> Outcomes(const std::vector<FinishedWrite>& finished) {
    std::vector<std::string> lines;
    for (const FinishedWrite& done : finished) lines.push_back(done.path + (done.result.Ok() ? " ok" : " failed"));
    return lines;
}

class BackgroundSaveFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(memory.CreateFolders("/data").Ok()); }

    files::MemoryFileSystem memory;
    // Keeps a reference to memory, which is declared first and is therefore destroyed after this
    // member.
    std::shared_ptr<GatedFileSystem> gated = std::make_shared<GatedFileSystem>(memory);
};

// While one write is on the disk, later ones wait in one slot: the newest replaces an older one, and what is written
// stays in the order it was handed over.
TEST_F(BackgroundSaveFileWriterTest, ANewerWriteReplacesOneNotYetStarted) {
    BackgroundSaveFileWriter writer(gated);
    gated->Close();
    writer.Write("/data/data.save", Text("first"));
    // Needed before the next two writes: until "first" is at the gate it could itself be replaced,
    // and the expected list would lose it.
    gated->WaitForWriter();
    writer.Write("/data/data.save", Text("second"));
    writer.Write("/data/data.save", Text("third"));
    EXPECT_TRUE(writer.IsBusy());
    EXPECT_TRUE(writer.TakeFinished().empty());

    gated->Open();
    writer.Flush();
    EXPECT_FALSE(writer.IsBusy());
    // "second" never reaches the disk, because "third" took its slot while "first" was held. The
    // contents go to a temporary name first.
    EXPECT_EQ(gated->Written(), (std::vector<std::string>{"/data/data.save.tmp=first", "/data/data.save.tmp=third"}));
    // Three writes were handed over but two results come back: the replaced one is not reported.
    // The results carry the path passed to Write, not the temporary one.
    EXPECT_EQ(Outcomes(writer.TakeFinished()), (std::vector<std::string>{"/data/data.save ok", "/data/data.save ok"}));
    // Taking the results empties the list, so each is handed out once.
    EXPECT_TRUE(writer.TakeFinished().empty());
    EXPECT_EQ(memory.Read("/data/data.save").bytes, Text("third"));
    EXPECT_FALSE(memory.Exists("/data/data.save.tmp"));
}

TEST_F(BackgroundSaveFileWriterTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
    files::FaultyFileSystem faulty(*gated);
    // The deleter does nothing because the file system lives on the stack. It is declared before
    // the writer, so it outlives the writer's use of it.
    BackgroundSaveFileWriter writer(std::shared_ptr<files::FileSystem>(&faulty, [](auto*) {}));
    writer.Write("/data/data.save", Text("kept"));
    // Without this flush the first write might still be queued when the space runs out, or be
    // replaced by the second.
    writer.Flush();
    faulty.SetFreeSpace(0);
    writer.Write("/data/data.save", Text("lost"));
    writer.Flush();
    const std::vector<FinishedWrite> finished = writer.TakeFinished();
    EXPECT_EQ(Outcomes(finished), (std::vector<std::string>{"/data/data.save ok", "/data/data.save failed"}));
    EXPECT_FALSE(finished.back().result.message.empty());
    EXPECT_EQ(memory.Read("/data/data.save").bytes, Text("kept"));
}

// Quitting must not drop the last progress handed over.
TEST_F(BackgroundSaveFileWriterTest, DestructionFinishesWhatWasHandedOver) {
    {
        BackgroundSaveFileWriter writer(gated);
        gated->Close();
        writer.Write("/data/data.save", Text("first"));
        gated->WaitForWriter();
        writer.Write("/data/data.save", Text("last"));
        // The gate has to open before the scope ends: the destructor waits for the queued write,
        // and a closed gate would block it forever.
        gated->Open();
    }
    EXPECT_EQ(memory.Read("/data/data.save").bytes, Text("last"));
}

TEST(SynchronousSaveFileWriterTest, WritesWithinTheCall) {
    files::MemoryFileSystem memory;
    files::FaultyFileSystem faulty(memory);
    faulty.SetReadOnlyFolder("/locked");
    SynchronousSaveFileWriter writer(std::shared_ptr<files::FileSystem>(&faulty, [](auto*) {}));
    // The failure of this write does not keep the next one from succeeding, and both results are
    // kept in call order.
    writer.Write("/locked/data.save", Text("x"));
    writer.Write("/data.save", Text("y"));
    EXPECT_FALSE(writer.IsBusy());
    EXPECT_EQ(Outcomes(writer.TakeFinished()), (std::vector<std::string>{"/locked/data.save failed", "/data.save ok"}));
    EXPECT_EQ(memory.Read("/data.save").bytes, Text("y"));
}

}  // namespace
}  // namespace px::saving

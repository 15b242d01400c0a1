/*
 * Gives cloud tests a temporary folder with one database file, devices opened on it and a frame
 * loop that drives their tasks. Tests start a call on a device and hand the task to Run for its
 * value or to Failure for its error.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/tasks/frame_loop.h"
#include "sdk/cloud/cloud_error.h"
#include "sdk/cloud/local_cloud.h"

namespace px::cloud::testing {

// A stand-in cloud file of its own per test, devices that open it, and frames stepped until a task ends.
class LocalCloudFixture : public ::testing::Test {
protected:
    // The process id and test name keep tests running side by side apart. Clearing first removes
    // what a run that ended without its destructor may have left under the same name.
    LocalCloudFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  (fmt::format("local-cloud-{}-{}", ::getpid(),
                               ::testing::UnitTest::GetInstance()->current_test_info()->name()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    ~LocalCloudFixture() override { std::filesystem::remove_all(folder_); }

    // All devices share one path, so two ids meet in the same cloud, and opening an id again acts
    // as a restart of that device.
    std::shared_ptr<LocalCloud> Device(const std::string& id, TimeSpan delay = {}) {
        return std::make_shared<LocalCloud>(LocalCloud::Settings{
            .databasePath = (folder_ / "cloud.db").string(), .deviceId = id, .answerDelay = delay});
    }
    template <typename T>
    T Run(tasks::Task<T> task) {
        // The bound of 600 frames keeps a task that never ends from hanging the run.
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame) loop.Frame();
        if constexpr (std::is_void_v<T>) {
            // Asked for even without a value, because this is where a failed task throws, which
            // Failure depends on.
            task.Result();
        } else {
            return task.Result();
        }
    }
    template <typename T>
    CloudError Failure(tasks::Task<T> task) {
        try {
            Run(std::move(task));
        } catch (const CloudError& error) {
            return error;
        }
        // Reached when the task succeeded. The error returned next merely satisfies the signature,
        // as the test has already been marked failed.
        ADD_FAILURE() << "the task did not fail with a cloud error";
        return CloudError(CloudErrorCode::Internal, "");
    }
    // Reads every file in the folder, not just cloud.db, so a search also covers anything stored
    // beside it.
    std::string FileBytes() const {
        std::string bytes;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(in), {});
        }
        return bytes;
    }
    const std::filesystem::path& Folder() const { return folder_; }

    tasks::testing::FrameLoop loop;

private:
    std::filesystem::path folder_;
};

}  // namespace px::cloud::testing

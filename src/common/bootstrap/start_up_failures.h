#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace px::bootstrap {

// Thrown where start-up finds that the stored data it applies contradicts itself or the content (a unique item held
// twice, a reward the content cannot give). It is the only failure the runner charges to that data: a retry would
// meet it again, so the data is set aside instead. Any other failure, wherever it comes from (a device, a service, a
// file that cannot be opened), is retried with the data kept as it is.
class StoredDataContradiction : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Stored data that start-up reads and applies: a save file, say. A StoredDataContradiction while it is being applied
// is the data's own; the runner then has it set aside and starts again from the next best copy.
class IStartUpStoredData {
public:
    virtual ~IStartUpStoredData() = default;

    // True when the attempt that just failed was applying stored data that can be set aside. It must become false
    // once nothing is left to set aside (a new game), so that the attempts stay bounded.
    virtual bool IsBeingApplied() const = 0;
    // Sets that data aside, so that the next attempt does not meet it, and logs what happened and why (`failure`).
    // Called once the failed attempt's objects are disposed. Throws when it cannot be done.
    virtual void SetAside(std::string_view failure) = 0;
};

// What the application knows of its start-up failures that a generic runner cannot.
struct StartUpFailures {
    // Null: no failure is the data's.
    std::shared_ptr<IStartUpStoredData> storedData;
    // Tells a failure to reach the network from the rest; only that one is shown to the player as a network
    // failure. Empty: none is.
    std::function<bool(const std::exception_ptr&)> isNetworkFailure;
};

}  // namespace px::bootstrap

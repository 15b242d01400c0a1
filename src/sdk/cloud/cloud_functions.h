#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"

namespace px::cloud {

// The callable functions of the cloud. A call answers on a later frame with the function's returned value, or fails
// with a CloudError (NotFound for a function that does not exist).
class ICloudFunctions {
public:
    virtual ~ICloudFunctions() = default;
    virtual tasks::Task<nlohmann::json> Call(std::string name, nlohmann::json data) = 0;
};

// The messaging service that sends notifications to this device.
class IMessaging {
public:
    virtual ~IMessaging() = default;
    // The device's registration token; it is a secret of the device, never to be logged.
    virtual tasks::Task<std::string> GetToken() = 0;
};

}  // namespace px::cloud

#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/tasks/task.h"

namespace px::utilities {

// A request record that writes its fields into the map sent, without clearing it.
class IParseableToDictionary {
public:
    virtual ~IParseableToDictionary() = default;
    virtual void PopulateDictionary(nlohmann::json& dictionary) const = 0;
};

// A response record that fills itself from the map received.
class IParseableFromDictionary {
public:
    virtual ~IParseableFromDictionary() = default;
    virtual void Parse(const nlohmann::json& dictionary) = 0;
};

// Sends one kind of request: the caller fills Request() before each Run.
template <typename TRequest, typename TResponse>
class IRequestHandler {
public:
    virtual ~IRequestHandler() = default;
    virtual TRequest& Request() = 0;
    virtual tasks::Task<TResponse> Run() = 0;
};

// A request that failed; the error that caused it, if any, comes along.
class RequestException : public std::runtime_error {
public:
    explicit RequestException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), inner_(std::move(inner)) {}
    const std::exception_ptr& Inner() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

}  // namespace px::utilities

#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/utilities/request_handler.h"
#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "core/tasks/scope.h"
#include "sdk/cloud/cloud_functions.h"
#include "sdk/crash_reports/crash_reporter.h"

namespace px::cloud_services {

// Runs one callable cloud function: the request writes itself into the map sent (with the client's version added),
// the result map fills the one response object. A failed call is tried twice more at once; the last failure is
// reported to crash reports and passed on as it is. One handler runs one call at a time.
template <typename TRequest, typename TResponse>
class CloudFunctionsRequestHandler final : public utilities::IRequestHandler<TRequest, TResponse> {
public:
    static constexpr int RetryLimit = 2;
    static constexpr const char* ClientVersionKey = "clientVersion";

    CloudFunctionsRequestHandler(std::string functionName, std::shared_ptr<cloud::ICloudFunctions> functions,
                                 std::string clientVersion,
                                 std::shared_ptr<crash_reports::ICrashReporter> crashReporter)
        : functionName_(std::move(functionName)),
          functions_(std::move(functions)),
          clientVersion_(std::move(clientVersion)),
          crashReporter_(std::move(crashReporter)) {}

    TRequest& Request() override { return request_; }
    tasks::Task<TResponse> Run() override { return scope_.Start(&CloudFunctionsRequestHandler::RunCall, this); }

private:
    tasks::Task<TResponse> RunCall() {
        for (int attempt = 0;; ++attempt) {
            std::exception_ptr failure;
            try {
                request_.PopulateDictionary(requestDictionary_);
                requestDictionary_[ClientVersionKey] = clientVersion_;
                const nlohmann::json result = co_await functions_->Call(functionName_, requestDictionary_);
                response_.Parse(result.is_object() ? result : nlohmann::json());
                co_return response_;
            } catch (const tasks::CancelledError&) {
                throw;
            } catch (...) {
                failure = std::current_exception();
            }
            const std::string message = MessageOf(failure);
            if (attempt < RetryLimit) {
                log::Error("Cloud function call {} failed: {}. Retrying... ({}/{})", functionName_, message,
                           attempt + 1, RetryLimit);
                continue;
            }
            const std::string text =
                fmt::format("Cloud function call {} failed after {} attempts: {}", functionName_, RetryLimit, message);
            log::Error("{}", text);
            if (crashReporter_)
                crashReporter_->LogException(std::make_exception_ptr(utilities::RequestException(text, failure)));
            std::rethrow_exception(failure);
        }
    }

    static std::string MessageOf(const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "unknown error";
        }
    }

    std::string functionName_;
    std::shared_ptr<cloud::ICloudFunctions> functions_;
    std::string clientVersion_;
    std::shared_ptr<crash_reports::ICrashReporter> crashReporter_;
    TResponse response_;
    TRequest request_;
    nlohmann::json requestDictionary_ = nlohmann::json::object();
    tasks::Scope scope_;
};

}  // namespace px::cloud_services

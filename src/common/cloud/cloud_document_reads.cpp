/*
 * Reads a cloud document, retrying at once after a failure other than cancellation, and rethrows
 * the last failure when the retries run out.
 */
#include "common/cloud/cloud_document_reads.h"

#include <exception>

#include "core/log/log.h"
#include "core/tasks/cancellation.h"
#include "sdk/cloud/cloud_error.h"

namespace px::cloud_services {

tasks::Task<cloud::DocumentSnapshot> CloudDocumentReads::GetSnapshotAsyncExtended(
    std::shared_ptr<cloud::IDocumentStore> store, std::string path) {
    for (int attempt = 0;; ++attempt) {
        std::exception_ptr failure;
        std::string message = "unknown error";
        bool offline = false;
        try {
            co_return co_await store->Get(path);
        } catch (const tasks::CancelledError&) {
            // Caught ahead of the general handlers, so that a cancellation ends the read instead
            // of being retried.
            throw;
        } catch (const cloud::CloudError& error) {
            failure = std::current_exception();
            message = error.what();
            // Offline is recognised by the exact message text, and the flag starts anew with each
            // attempt, so only the last failure decides.
            offline = message == cloud::OfflineReadMessage;
        } catch (const std::exception& error) {
            failure = std::current_exception();
            message = error.what();
        } catch (...) {
            failure = std::current_exception();
        }
        // The limit counts retries, not reads: a limit of 3 would allow four reads, attempts 0 to
        // 3.
        if (attempt < RetryLimit) {
            log::Error("Cloud document retrieval failed: {}. Retrying... ({}/{})", message, attempt + 1, RetryLimit);
            continue;
        }
        if (offline) offline_.OnNext();
        std::rethrow_exception(failure);
    }
}

}  // namespace px::cloud_services

#pragma once

#include <memory>
#include <string>

#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "core/tasks/task.h"
#include "sdk/cloud/documents.h"

namespace px::cloud_services {

// Reads one cloud document, trying a failed read twice more at once. After the third failure it raises
// OnCloudOffline when the failure says that the client is offline, then passes the failure on. A document that
// does not exist is a successful read. One per program: whoever reacts to the offline state subscribes here.
class CloudDocumentReads {
public:
    static constexpr int RetryLimit = 2;

    tasks::Task<cloud::DocumentSnapshot> GetSnapshotAsyncExtended(std::shared_ptr<cloud::IDocumentStore> store,
                                                                  std::string path);
    rx::Observable<rx::Unit> OnCloudOffline() const { return offline_.AsObservable(); }

private:
    rx::Subject<rx::Unit> offline_;
};

}  // namespace px::cloud_services

#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/rx/subscription.h"
#include "core/tasks/task.h"

namespace px::cloud {

// A document path alternates collection and document ids: "cloud-saves/USER" or
// "server-messages/USER/user-server-messages/MESSAGE". A collection path has an odd number of segments.
std::string DocumentPath(std::string_view collection, std::string_view documentId);

struct DocumentSnapshot {
    std::string path;
    std::string id;
    bool exists = false;
    // An object; empty when the document does not exist.
    nlohmann::json data = nlohmann::json::object();
};

enum class DocumentChangeType : uint8_t { Added, Modified, Removed };

struct DocumentChange {
    DocumentChangeType type = DocumentChangeType::Added;
    DocumentSnapshot document;
};

struct QuerySnapshot {
    // Every document of the collection, by id.
    std::vector<DocumentSnapshot> documents;
    // What changed since the listener's last snapshot; the first snapshot reports every document as added.
    std::vector<DocumentChange> changes;
};

// Field values that a write applies to the stored array instead of replacing it (a missing or non-array field
// counts as empty).
namespace field_value {
nlohmann::json ArrayUnion(nlohmann::json elements);
nlohmann::json ArrayRemove(nlohmann::json elements);
}  // namespace field_value

// The document database of the cloud. Operations answer on a later frame and fail with a CloudError; a user reaches
// only the documents under their own user id.
class IDocumentStore {
public:
    using DocumentHandler = std::function<void(const DocumentSnapshot&)>;
    using CollectionHandler = std::function<void(const QuerySnapshot&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    virtual ~IDocumentStore() = default;
    // A document that does not exist is a snapshot with exists false, not a failure.
    virtual tasks::Task<DocumentSnapshot> Get(std::string path) = 0;
    virtual tasks::Task<QuerySnapshot> GetCollection(std::string path) = 0;
    // Replaces the document, or with merge writes only the given fields into it; either makes it when missing.
    virtual tasks::Task<> Set(std::string path, nlohmann::json data, bool merge = false) = 0;
    // Writes the given fields into an existing document; fails with NotFound when it is missing.
    virtual tasks::Task<> Update(std::string path, nlohmann::json fields) = 0;
    // Deleting a missing document succeeds; the document's sub-collections stay.
    virtual tasks::Task<> Delete(std::string path) = 0;
    // The first snapshot comes on a later frame, then one on every change, until the subscription ends.
    virtual rx::Subscription ListenDocument(std::string path, DocumentHandler onSnapshot, ErrorHandler onError) = 0;
    virtual rx::Subscription ListenCollection(std::string path, CollectionHandler onSnapshot, ErrorHandler onError) = 0;
};

}  // namespace px::cloud

#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/files/file_system.h"

namespace px::saving {
namespace detail {

// The type-independent half of ThrottledSerializerToPath: the pending writes, in the order their objects first
// came, and the one flush at the end of the frame.
class EndOfFrameWrites {
public:
    struct Key {
        const void* object = nullptr;
        std::type_index type = typeid(void);
        bool operator==(const Key&) const = default;
    };
    using Write = std::function<files::FileResult(std::string_view path)>;

    EndOfFrameWrites() = default;
    // Performs what is still pending, so that progress asked to be saved is not lost with the serializer.
    ~EndOfFrameWrites();
    EndOfFrameWrites(const EndOfFrameWrites&) = delete;
    EndOfFrameWrites& operator=(const EndOfFrameWrites&) = delete;

    void Request(Key key, std::string path, Write write);
    size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        Key key;
        std::string path;
        Write write;
    };
    tasks::Task<> FlushAtEndOfFrame();
    void WritePending() noexcept;

    std::vector<Pending> pending_;
    bool isScheduledForEndOfFrame_ = false;
    // Last, so that a waiting flush ends before the fields it uses.
    tasks::Scope scope_;
};

}  // namespace detail

// Gathers writes and performs them at the end of the frame through another serializer: each object once, with
// the last path given for it, in the order the objects were first passed, whatever they hold by then.
//
// A write that fails, or throws, is logged as an error; its object stays pending and is written by the next
// flush (started by the next SerializeTo) unless it has been passed again meanwhile. The other writes of the
// frame still happen. Needs the runtime's scheduler.
template <class Serializer>
class ThrottledSerializerToPath {
public:
    explicit ThrottledSerializerToPath(std::shared_ptr<Serializer> internalSerializer)
        : internalSerializer_(std::move(internalSerializer)) {}

    // Objects are known by identity: passing the same one again keeps its place and takes the new path. It is
    // kept alive until written.
    template <class T>
    void SerializeTo(std::shared_ptr<T> value, std::string path) {
        if (!value) throw std::invalid_argument("nothing to save at " + path);
        const detail::EndOfFrameWrites::Key key{value.get(), typeid(T)};
        writes_.Request(key, std::move(path),
                        [serializer = internalSerializer_, value = std::shared_ptr<const T>(std::move(value))](
                            std::string_view at) { return serializer->SerializeTo(*value, at); });
    }

    // Objects waiting for the end of the frame, or for a retry after a failed write.
    size_t PendingCount() const { return writes_.PendingCount(); }

private:
    std::shared_ptr<Serializer> internalSerializer_;
    detail::EndOfFrameWrites writes_;
};

}  // namespace px::saving

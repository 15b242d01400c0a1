#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace px::processing_pipelines {

namespace detail {

// What a handle takes its processor out of.
class ProcessorOwner {
public:
    virtual void RemoveProcessor(uint64_t id) = 0;

protected:
    ~ProcessorOwner() = default;
};

}  // namespace detail

// Takes one processor (a stat modifier) out of its pipeline when disposed. Not RAII: a handle that is dropped
// keeps its processor for the pipeline's whole life, so keep it wherever the modifier's owner lives and dispose it
// when the level, tier or effect it belongs to changes or ends. Copies name the same processor: the first Dispose
// of any of them removes it and the others do nothing, also once the pipeline has died.
class ModifierHandle {
public:
    ModifierHandle() = default;
    ModifierHandle(std::weak_ptr<detail::ProcessorOwner> owner, uint64_t id) : owner_(std::move(owner)), id_(id) {}

    void Dispose() {
        if (auto owner = std::exchange(owner_, {}).lock()) owner->RemoveProcessor(id_);
    }

private:
    std::weak_ptr<detail::ProcessorOwner> owner_;
    uint64_t id_ = 0;
};

}  // namespace px::processing_pipelines

#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/subscription.h"

namespace px::attack_types {

// A number computed from a stat, at once and anew on every update of the stat.
template <typename T, typename S>
class DerivedStatValue {
public:
    DerivedStatValue(std::shared_ptr<processing_pipelines::ProcessingPipelineStat<S>> stat,
                     std::function<T(processing_pipelines::ProcessingPipelineStat<S>&)> compute)
        : stat_(std::move(stat)), compute_(std::move(compute)), value_(compute_(*stat_)) {
        updates_ = stat_->OnUpdated().Subscribe([this] { value_ = compute_(*stat_); });
    }
    DerivedStatValue(const DerivedStatValue&) = delete;
    DerivedStatValue& operator=(const DerivedStatValue&) = delete;

    const T& Value() const { return value_; }

private:
    std::shared_ptr<processing_pipelines::ProcessingPipelineStat<S>> stat_;
    std::function<T(processing_pipelines::ProcessingPipelineStat<S>&)> compute_;
    T value_;
    rx::Subscription updates_;
};

// The stat applied to 1, minus 1: a chance or radius given as the bonus over a neutral 1.
inline float BonusOverOne(processing_pipelines::ProcessingPipelineStat<float>& stat) {
    return stat.Process(1) - 1;
}

}  // namespace px::attack_types

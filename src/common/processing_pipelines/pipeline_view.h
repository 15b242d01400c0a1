#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "common/processing_pipelines/processing_pipeline.h"
#include "core/rx/property.h"
#include "core/rx/subscription.h"

namespace px::processing_pipelines {

// The output of a pipeline (or stat) for one input, kept as an observable value: computed once on construction,
// then again on every OnUpdated of the pipeline and on every change of an observable input. Reading it never
// runs the pipeline, and its subscribers hear only values that differ. Holds the pipeline for as long as it lives.
template <typename T>
class PipelineView {
public:
    PipelineView(std::shared_ptr<IReadOnlyProcessingPipeline<T>> pipeline, T input)
        : state_(std::make_unique<State>(std::move(pipeline), std::move(input))) {
        state_->Follow();
    }
    PipelineView(std::shared_ptr<IReadOnlyProcessingPipeline<T>> pipeline, const rx::ReadOnlyProperty<T>& input)
        : state_(std::make_unique<State>(std::move(pipeline), input.Value())) {
        // The input delivers its current value while being subscribed: one recomputation at once.
        state_->subscriptions += input.Subscribe([state = state_.get()](const T& value) {
            state->input = value;
            state->Recompute();
        });
        state_->Follow();
    }

    const T& Value() const { return state_->value.Value(); }
    // The input the value was last computed from.
    const T& Input() const { return state_->input; }
    const rx::ReadOnlyProperty<T>& AsReadOnly() const { return state_->value; }

private:
    struct State {
        State(std::shared_ptr<IReadOnlyProcessingPipeline<T>> pipeline, T input)
            : pipeline(std::move(pipeline)), input(std::move(input)), value(this->pipeline->Process(this->input)) {}

        void Follow() {
            subscriptions += pipeline->OnUpdated().Subscribe([this] { Recompute(); });
        }
        void Recompute() { value.Set(pipeline->Process(input)); }

        std::shared_ptr<IReadOnlyProcessingPipeline<T>> pipeline;
        T input;
        rx::Property<T> value;
        rx::SubscriptionBag subscriptions;
    };

    std::unique_ptr<State> state_;
};

// The pipeline may be any pipeline or stat of T; T comes from the input.
template <typename T>
PipelineView<T> GetReadOnlyReactiveProperty(
    std::type_identity_t<std::shared_ptr<IReadOnlyProcessingPipeline<T>>> pipeline, T input) {
    return PipelineView<T>(std::move(pipeline), std::move(input));
}
template <typename T>
PipelineView<T> GetReadOnlyReactiveProperty(
    std::type_identity_t<std::shared_ptr<IReadOnlyProcessingPipeline<T>>> pipeline,
    const rx::ReadOnlyProperty<T>& input) {
    return PipelineView<T>(std::move(pipeline), input);
}

}  // namespace px::processing_pipelines

#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/processing_pipelines/modifier_handle.h"
#include "common/processing_pipelines/processing_pipeline.h"
#include "common/processing_pipelines/processing_pipeline_stat_change_config.h"
#include "common/processing_pipelines/stat_arithmetic.h"
#include "common/processing_pipelines/stat_value.h"
#include "core/rx/observer.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"

namespace px::processing_pipelines {

// Priority of a Multiply modifier given a float through this interface: after every other factor.
inline constexpr int FloatFactorPriority = 1000;

// Any stat, whatever its value type: modifiers of a float, int or BigDouble, constant or observable (read anew at
// every evaluation), picked by the value's type. Every adder returns the modifier's handle; see ModifierHandle.
class IProcessingPipelineStat : public virtual IReadOnlyProcessingPipelineStat {
public:
    template <StatNumber V>
    ModifierHandle Add(V additive) {
        return AddUntyped(Mode::Add, StatValue(std::in_place_type<V>, additive));
    }
    template <StatNumber V>
    ModifierHandle Add(const rx::ReadOnlyProperty<V>& additive) {
        return AddUntyped(Mode::Add, additive);
    }
    template <StatNumber V>
    ModifierHandle AddToMultiplier(V factor) {
        return AddUntyped(Mode::AddToMultiplier, StatValue(std::in_place_type<V>, factor));
    }
    template <StatNumber V>
    ModifierHandle AddToMultiplier(const rx::ReadOnlyProperty<V>& factor) {
        return AddUntyped(Mode::AddToMultiplier, factor);
    }
    // A float factor runs at FloatFactorPriority, the others at 0.
    template <StatNumber V>
    ModifierHandle Multiply(V factor) {
        return AddUntyped(Mode::Multiply, StatValue(std::in_place_type<V>, factor));
    }
    template <StatNumber V>
    ModifierHandle Multiply(const rx::ReadOnlyProperty<V>& factor) {
        return AddUntyped(Mode::Multiply, factor);
    }
    template <StatNumber V>
    ModifierHandle AddPostMultiply(V additive) {
        return AddUntyped(Mode::AddPostMultiply, StatValue(std::in_place_type<V>, additive));
    }
    template <StatNumber V>
    ModifierHandle AddPostMultiply(const rx::ReadOnlyProperty<V>& additive) {
        return AddUntyped(Mode::AddPostMultiply, additive);
    }

    // The adder that mode names. Throws std::out_of_range, adding nothing, for a mode outside the four.
    template <StatNumber V>
    ModifierHandle Apply(Mode mode, V value) {
        return AddUntyped(CheckedMode(mode), StatValue(std::in_place_type<V>, value));
    }
    template <StatNumber V>
    ModifierHandle Apply(Mode mode, const rx::ReadOnlyProperty<V>& value) {
        return AddUntyped(CheckedMode(mode), value);
    }
    template <StatNumber V>
    ModifierHandle Apply(const ProcessingPipelineStatChangeConfig<V>& config) {
        return Apply(config.mode, config.value);
    }

protected:
    // The mode is one of the four.
    virtual ModifierHandle AddUntyped(Mode mode, const StatValue& value) = 0;
    virtual ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<float>& value) = 0;
    virtual ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<int32_t>& value) = 0;
    virtual ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<BigDouble>& value) = 0;

private:
    static Mode CheckedMode(Mode mode) {
        if (mode < Mode::Add || mode > Mode::AddPostMultiply) {
            throw std::out_of_range("mode: " + std::to_string(static_cast<int32_t>(mode)) + " is no stat mode");
        }
        return mode;
    }
};

// A four-stage stat: maps x to ((x + sum of Add) × (1 + sum of AddToMultiplier) × product of Multiply) + sum of
// AddPostMultiply, each stage a pipeline of its own whose modifiers run in priority order. Nested stats lend their
// four stages: their additives and factors join this stat's (each counted once however often it is nested), and
// the 1 of the multiplier is this stat's alone. The stat caches nothing; views of it do (PipelineView).
//
// Through the stat itself, a value of T picks the typed adders below and any other value type the untyped ones;
// through IProcessingPipelineStat every value is untyped. They differ only in that a typed Multiply always runs at
// priority 0, also on a float stat. Created once, shared through a shared_ptr, never moved.
template <StatNumber T>
class ProcessingPipelineStat final : public IReadOnlyProcessingPipeline<T>, public IProcessingPipelineStat {
public:
    using Arithmetic = StatArithmetic<T>;

    ProcessingPipelineStat() : ProcessingPipelineStat(std::span<const std::shared_ptr<ProcessingPipelineStat>>()) {}
    // Null entries are skipped.
    explicit ProcessingPipelineStat(std::span<const std::shared_ptr<ProcessingPipelineStat>> nestedStats) {
        std::vector<std::shared_ptr<ProcessingPipelineStat>> gathered;
        for (const auto& stat : nestedStats) {
            if (!stat) continue;
            gathered.push_back(stat);
            stat->AppendAllNestedStats(gathered);
        }
        for (auto& stat : gathered) {
            if (std::ranges::find(nested_, stat) == nested_.end()) nested_.push_back(std::move(stat));
        }
        ForwardStages(*this);
        // A change in a nested stat arrives through its stage and again through the stat itself.
        for (const auto& stat : nested_) {
            ForwardStages(*stat);
            Forward(stat->OnUpdated());
        }
    }
    ProcessingPipelineStat(const ProcessingPipelineStat&) = delete;
    ProcessingPipelineStat& operator=(const ProcessingPipelineStat&) = delete;

    using IProcessingPipelineStat::Add;
    using IProcessingPipelineStat::AddPostMultiply;
    using IProcessingPipelineStat::AddToMultiplier;
    using IProcessingPipelineStat::Multiply;

    ModifierHandle Add(T additive) { return AddConstant(Mode::Add, std::move(additive), DefaultPriority); }
    ModifierHandle Add(const rx::ReadOnlyProperty<T>& additive) {
        return AddObservable(Mode::Add, additive, DefaultPriority);
    }
    ModifierHandle AddToMultiplier(T factor) {
        return AddConstant(Mode::AddToMultiplier, std::move(factor), DefaultPriority);
    }
    ModifierHandle AddToMultiplier(const rx::ReadOnlyProperty<T>& factor) {
        return AddObservable(Mode::AddToMultiplier, factor, DefaultPriority);
    }
    ModifierHandle Multiply(T factor) { return AddConstant(Mode::Multiply, std::move(factor), DefaultPriority); }
    ModifierHandle Multiply(const rx::ReadOnlyProperty<T>& factor) {
        return AddObservable(Mode::Multiply, factor, DefaultPriority);
    }
    ModifierHandle AddPostMultiply(T additive) {
        return AddConstant(Mode::AddPostMultiply, std::move(additive), DefaultPriority);
    }
    ModifierHandle AddPostMultiply(const rx::ReadOnlyProperty<T>& additive) {
        return AddObservable(Mode::AddPostMultiply, additive, DefaultPriority);
    }

    IReadOnlyProcessingPipeline<T>& AdditivePipeline() { return additive_; }
    IReadOnlyProcessingPipeline<T>& AdditiveMultiplyPipeline() { return additiveMultiply_; }
    IReadOnlyProcessingPipeline<T>& MultiplyPipeline() { return multiply_; }
    IReadOnlyProcessingPipeline<T>& AdditivePostMultiplyPipeline() { return additivePostMultiply_; }

    void ProcessInPlace(T& value) override { Combine(value, {}); }

    // What Process(input) would return with the changes added to their stages, each after the stage's registered
    // modifiers, in order. Changes nothing and announces nothing.
    T Simulate(T input, std::span<const SimulationChange> changes) {
        Combine(input, changes);
        return input;
    }

    rx::Observable<rx::Unit> OnUpdated() const override { return onUpdated_.AsObservable(); }

protected:
    ModifierHandle AddUntyped(Mode mode, const StatValue& value) override {
        return std::visit([&](const auto& v) { return AddConstant(mode, v, UntypedPriority(mode, v)); }, value);
    }
    ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<float>& value) override {
        return AddObservable(mode, value, UntypedPriority(mode, 0.0f));
    }
    ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<int32_t>& value) override {
        return AddObservable(mode, value, DefaultPriority);
    }
    ModifierHandle AddUntyped(Mode mode, const rx::ReadOnlyProperty<BigDouble>& value) override {
        return AddObservable(mode, value, DefaultPriority);
    }

private:
    template <typename V>
    static int UntypedPriority(Mode mode, const V&) {
        return mode == Mode::Multiply && std::same_as<V, float> ? FloatFactorPriority : DefaultPriority;
    }

    template <typename V>
    static T Sum(const T& a, const V& b) {
        if constexpr (std::same_as<V, T>) {
            return Arithmetic::Add(a, b);
        } else if constexpr (std::same_as<V, float>) {
            return Arithmetic::AddFloat(a, b);
        } else if constexpr (std::same_as<V, int32_t>) {
            return Arithmetic::AddInt(a, b);
        } else {
            return Arithmetic::AddBigNumber(a, b);
        }
    }
    template <typename V>
    static T Product(const T& a, const V& b) {
        if constexpr (std::same_as<V, T>) {
            return Arithmetic::Multiply(a, b);
        } else if constexpr (std::same_as<V, float>) {
            return Arithmetic::MultiplyFloat(a, b);
        } else if constexpr (std::same_as<V, int32_t>) {
            return Arithmetic::MultiplyInt(a, b);
        } else {
            return Arithmetic::MultiplyBigNumber(a, b);
        }
    }

    ProcessingPipeline<T>& Stage(Mode mode) {
        switch (mode) {
            case Mode::Add: return additive_;
            case Mode::AddToMultiplier: return additiveMultiply_;
            case Mode::Multiply: return multiply_;
            case Mode::AddPostMultiply: return additivePostMultiply_;
        }
        throw std::out_of_range("mode");
    }

    // read() gives the modifier's value at the moment the stage runs.
    template <typename Read>
    ModifierHandle AddModifier(Mode mode, Read read, rx::Observable<rx::Unit> updates, int priority) {
        ProcessingPipeline<T>& stage = Stage(mode);
        if (mode == Mode::Multiply) {
            return stage.AddProcessor([read = std::move(read)](T& x) { x = Product(x, read()); }, std::move(updates),
                                      priority);
        }
        return stage.AddProcessor([read = std::move(read)](T& x) { x = Sum(x, read()); }, std::move(updates), priority);
    }
    template <StatNumber V>
    ModifierHandle AddConstant(Mode mode, V value, int priority) {
        return AddModifier(mode, [value = std::move(value)]() -> const V& { return value; }, {}, priority);
    }
    template <StatNumber V>
    ModifierHandle AddObservable(Mode mode, const rx::ReadOnlyProperty<V>& value, int priority) {
        // The cell outlives the property if need be: the modifier keeps its last value.
        auto cell = std::make_shared<V>(value.Value());
        auto updates = value.AsObservable().Select([cell](const V& current) {
            *cell = current;
            return rx::Unit{};
        });
        return AddModifier(mode, [cell]() -> const V& { return *cell; }, std::move(updates), priority);
    }

    void AppendAllNestedStats(std::vector<std::shared_ptr<ProcessingPipelineStat>>& out) const {
        for (const auto& stat : nested_) {
            out.push_back(stat);
            stat->AppendAllNestedStats(out);
        }
    }

    void ForwardStages(ProcessingPipelineStat& stat) {
        for (ProcessingPipeline<T>* stage :
             {&stat.additive_, &stat.additiveMultiply_, &stat.multiply_, &stat.additivePostMultiply_}) {
            Forward(stage->OnUpdated());
        }
    }
    void Forward(const rx::Observable<rx::Unit>& updates) {
        forwarded_ += updates.Subscribe([this] { onUpdated_.OnNext(); });
    }

    // The combination of the four stages, with each change appended to the stage its mode names.
    void Combine(T& x, std::span<const SimulationChange> changes) {
        additive_.ProcessInPlace(x);
        for (const auto& stat : nested_) stat->additive_.ProcessInPlace(x);
        for (const SimulationChange& change : changes) {
            if (change.mode == Mode::Add) x = SumOf(x, change);
        }

        T m = one_;
        additiveMultiply_.ProcessInPlace(m);
        for (const auto& stat : nested_) m = Arithmetic::Add(m, stat->additiveMultiply_.Process(nothing_));
        for (const SimulationChange& change : changes) {
            if (change.mode == Mode::AddToMultiplier) m = SumOf(m, change);
        }
        x = Arithmetic::Multiply(x, m);

        T f = one_;
        multiply_.ProcessInPlace(f);
        for (const auto& stat : nested_) f = Arithmetic::Multiply(f, stat->multiply_.Process(one_));
        for (const SimulationChange& change : changes) {
            if (change.mode == Mode::Multiply) f = ProductOf(f, change);
        }
        x = Arithmetic::Multiply(x, f);

        additivePostMultiply_.ProcessInPlace(x);
        for (const auto& stat : nested_) stat->additivePostMultiply_.ProcessInPlace(x);
        for (const SimulationChange& change : changes) {
            if (change.mode == Mode::AddPostMultiply) x = SumOf(x, change);
        }
    }

    static T SumOf(const T& v, const SimulationChange& change) {
        if (const auto* value = std::get_if<float>(&change.value)) {
            return Arithmetic::AddFloat(v, change.revert ? -*value : *value);
        }
        if (const auto* value = std::get_if<int32_t>(&change.value)) {
            const auto negated = static_cast<int32_t>(0u - static_cast<uint32_t>(*value));
            return Arithmetic::AddInt(v, change.revert ? negated : *value);
        }
        const auto& value = std::get<BigDouble>(change.value);
        return Arithmetic::AddBigNumber(v, change.revert ? value * BigDouble(-1.0f) : value);
    }
    // An int factor works as a float, so that taking one away multiplies by its reciprocal.
    static T ProductOf(const T& f, const SimulationChange& change) {
        if (const auto* value = std::get_if<float>(&change.value)) {
            return Arithmetic::MultiplyFloat(f, change.revert ? 1.0f / *value : *value);
        }
        if (const auto* value = std::get_if<int32_t>(&change.value)) {
            const auto factor = static_cast<float>(*value);
            return Arithmetic::MultiplyFloat(f, change.revert ? 1.0f / factor : factor);
        }
        const auto& value = std::get<BigDouble>(change.value);
        return Arithmetic::MultiplyBigNumber(f, change.revert ? BigDouble::One() / value : value);
    }

    // The seeds of the multiplier stages: 1, and 0 for a nested stat's additive multiplier.
    const T one_ = Arithmetic::AddInt(T{}, 1);
    const T nothing_ = Arithmetic::AddInt(T{}, 0);
    ProcessingPipeline<T> additive_;
    ProcessingPipeline<T> additiveMultiply_;
    ProcessingPipeline<T> multiply_;
    ProcessingPipeline<T> additivePostMultiply_;
    // Gathered at construction, each stat once, each before the stats nested in it.
    std::vector<std::shared_ptr<ProcessingPipelineStat>> nested_;
    rx::Subject<> onUpdated_;
    rx::SubscriptionBag forwarded_;
};

using ProcessingPipelineStatFloat = ProcessingPipelineStat<float>;
using ProcessingPipelineStatInt = ProcessingPipelineStat<int32_t>;
using ProcessingPipelineStatBigNumber = ProcessingPipelineStat<BigDouble>;

extern template class ProcessingPipelineStat<float>;
extern template class ProcessingPipelineStat<int32_t>;
extern template class ProcessingPipelineStat<BigDouble>;

}  // namespace px::processing_pipelines

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "core/rx/observable.h"
#include "core/tasks/scheduler.h"
#include "core/time/time_span.h"

namespace px::rx {

// Streams that follow the frame loop of the installed task scheduler. Each subscription holds the scheduler's
// handler list weakly: a stream outliving its scheduler goes quiet.

// The frame count at every update, from the next update on.
inline Observable<int64_t> EveryUpdate() {
    return Observable<int64_t>([](Observer<int64_t> observer) {
        tasks::Scheduler& scheduler = tasks::CurrentScheduler();
        auto down = std::make_shared<Observer<int64_t>>(std::move(observer));
        return scheduler.EveryPoint(tasks::FramePoint::Update,
                                    [down, &scheduler] { down->OnNext(scheduler.FrameCount()); });
    });
}

// 0, 1, 2 ... once a period on the chosen clock, the first after one period, tested at each update; a frame that
// spans several periods delivers each of them. A period of zero or less delivers once a frame.
inline Observable<int64_t> Interval(TimeSpan period, tasks::DelayClock clock = tasks::DelayClock::Scaled) {
    return Observable<int64_t>([period, clock](Observer<int64_t> observer) {
        tasks::Scheduler& scheduler = tasks::CurrentScheduler();
        struct State {
            Observer<int64_t> down;
            double next;
            int64_t count = 0;
        };
        const double seconds = period.TotalSeconds();
        auto state = std::make_shared<State>(State{std::move(observer), scheduler.ClockNow(clock) + seconds});
        return scheduler.EveryPoint(tasks::FramePoint::Update, [state, seconds, clock, &scheduler] {
            if (seconds <= 0) {
                state->down.OnNext(state->count++);
                return;
            }
            while (scheduler.ClockNow(clock) >= state->next) {
                state->next += seconds;
                state->down.OnNext(state->count++);
            }
        });
    });
}

// An operator for Pipe: passes on at most one value a frame, the latest that arrived, at the next update.
inline auto SampleEveryFrame() {
    return []<typename Source>(const Source& source) {
        using T = typename Source::ValueType;
        return Observable<T>([source](Observer<T> observer) {
            struct State {
                Observer<T> down;
                std::optional<T> latest;
            };
            auto state = std::make_shared<State>(State{std::move(observer), std::nullopt});
            Subscription upstream = source.Subscribe([state](const T& value) { state->latest = value; });
            Subscription ticks = tasks::CurrentScheduler().EveryPoint(tasks::FramePoint::Update, [state] {
                if (!state->latest) return;
                T value = std::move(*state->latest);
                state->latest.reset();
                state->down.OnNext(value);
            });
            return Subscription([upstream = std::make_shared<Subscription>(std::move(upstream)),
                                 ticks = std::make_shared<Subscription>(std::move(ticks))] {
                upstream->Dispose();
                ticks->Dispose();
            });
        });
    };
}

}  // namespace px::rx

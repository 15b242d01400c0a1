/*
 * Checks that the bus keeps one stream for each signal type and delivers on the caller's stack to
 * the listeners subscribed at that moment, in order of subscription. Fire and AsObservable meet
 * through the type they name. Dispose cuts the old streams off, after which the same bus builds
 * new ones on demand.
 */
#include "common/signal_bus/signal_bus.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace px::signal_bus {
namespace {

struct SceneLoaded {
    std::string sceneName;
};
struct Clicked {
    std::string id;
};
struct BaseSignal {
    int value = 0;
};
struct DerivedSignal : BaseSignal {};

TEST(SignalBus, DeliversByTheNamedTypeToCurrentListenersOnly) {
    SignalBus bus;
    bus.Fire(SceneLoaded{"lost"});  // nobody listens: the stream is made and the signal lost
    std::vector<std::string> heard;
    auto first =
        bus.AsObservable<SceneLoaded>().Subscribe([&](const SceneLoaded& s) { heard.push_back("1:" + s.sceneName); });
    auto second =
        bus.AsObservable<SceneLoaded>().Subscribe([&](const SceneLoaded& s) { heard.push_back("2:" + s.sceneName); });
    auto clicks = bus.AsObservable<Clicked>().Subscribe([&](const Clicked& c) { heard.push_back("click:" + c.id); });
    auto bases = bus.AsObservable<BaseSignal>().Subscribe(
        [&](const BaseSignal& b) { heard.push_back("base:" + std::to_string(b.value)); });
    auto derived = bus.AsObservable<DerivedSignal>().Subscribe([&] { heard.push_back("derived"); });

    bus.Fire(SceneLoaded{"s_Game"});
    // The stream is picked by the type named in the call, so the listener for DerivedSignal hears
    // nothing although the object is one.
    bus.Fire<BaseSignal>(DerivedSignal{{7}});
    EXPECT_EQ(heard, (std::vector<std::string>{"1:s_Game", "2:s_Game", "base:7"}));
}

TEST(SignalBus, AThrowingListenerEndsTheDeliveryAtTheCaller) {
    SignalBus bus;
    int later = 0;
    // The throwing listener subscribes first; the exception leaves through Fire before the second
    // listener gets its turn.
    auto throwing = bus.AsObservable<int>().Subscribe([](int) { throw std::runtime_error("listener broke"); });
    auto after = bus.AsObservable<int>().Subscribe([&](int) { ++later; });
    EXPECT_THROW(bus.Fire(1), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST(SignalBus, DisposeEndsStreamsSilentlyAndLaterUseStartsNewOnes) {
    SignalBus bus;
    std::vector<std::string> heard;
    rx::Observable<int> old = bus.AsObservable<int>();
    // The last callback would record a completion. The final check finds no such entry, so Dispose
    // drops listeners without completing them.
    auto oldListener = old.Subscribe([&](int v) { heard.push_back("old " + std::to_string(v)); }, {},
                                     [&] { heard.push_back("old completed"); });
    bus.Dispose();
    // The observable taken before Dispose stays bound to the ended stream, so code that keeps one
    // must ask the bus again.
    EXPECT_THROW(static_cast<void>(old.Subscribe([](int) {})), DisposedStreamError);
    auto fresh = bus.AsObservable<int>().Subscribe([&](int v) { heard.push_back("new " + std::to_string(v)); });
    bus.Fire(2);
    EXPECT_EQ(heard, std::vector<std::string>{"new 2"});
}

}  // namespace
}  // namespace px::signal_bus

// How a feature reads on top of the library: a reconciler that, at most once a frame and at the end of it, brings
// what is loaded in line with what is wanted, with loads that several callers await.

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"
#include "core/tasks/scope.h"
#include "frame_loop.h"

namespace px::tasks {
namespace {

using testing::FrameLoop;

// The engine's side: a load ends when the test says so.
struct FakeEngine {
    std::map<std::string, CompletionSource<>> loads;
    Task<> Load(const std::string& name) { return loads[name].GetTask(); }
};

class Reconciler {
public:
    explicit Reconciler(FakeEngine& engine) : engine_(engine) {}

    void SetWanted(const std::string& name, bool wanted) {
        wanted_[name] = wanted;
        if (pending_) return;
        pending_ = true;
        scope_.Start(&Reconciler::ReconcileAtEndOfFrame, this).Forget();
    }
    // The running load of a scene, for whoever wants to wait for it; an empty task when none runs.
    Task<> Loading(const std::string& name) const {
        auto it = loading_.find(name);
        return it == loading_.end() ? Task<>() : it->second;
    }

    std::set<std::string> loaded;
    int passes = 0;

private:
    Task<> ReconcileAtEndOfFrame() {
        co_await Yield(FramePoint::EndOfFrame);
        ++passes;
        for (const auto& [name, wanted] : wanted_) {
            if (wanted && !loaded.contains(name) && !loading_.contains(name)) {
                loading_[name] = scope_.Start(&Reconciler::LoadScene, this, name);
            }
        }
        pending_ = false;
    }

    Task<> LoadScene(std::string name) {
        co_await engine_.Load(name);
        co_await Yield(FramePoint::EndOfFrame);
        loaded.insert(name);
        loading_.erase(name);
    }

    FakeEngine& engine_;
    std::map<std::string, bool> wanted_;
    std::map<std::string, Task<>> loading_;
    bool pending_ = false;
    Scope scope_;  // last: its coroutines die before the state they use
};

Task<> AwaitLoad(Task<> load, std::vector<std::string>* trace, std::string who) {
    try {
        co_await load;
        trace->push_back(who + " saw it loaded");
    } catch (const CancelledError&) {
        trace->push_back(who + " saw it cancelled");
    }
}

TEST(ReconcileExample, OnePassAFrameAndALoadThatSeveralAwait) {
    FrameLoop loop;
    FakeEngine engine;
    std::vector<std::string> trace;
    Reconciler reconciler(engine);
    loop.Begin();
    reconciler.SetWanted("Game", true);
    reconciler.SetWanted("Shop", true);
    reconciler.SetWanted("Shop", false);
    loop.RunPoints();
    EXPECT_EQ(reconciler.passes, 1);

    AwaitLoad(reconciler.Loading("Game"), &trace, "page").Forget();
    AwaitLoad(reconciler.Loading("Game"), &trace, "popup").Forget();
    engine.loads["Game"].TrySetResult();
    EXPECT_TRUE(trace.empty());  // the load still waits for the end of the frame
    loop.Frame();
    EXPECT_EQ(reconciler.loaded, std::set<std::string>{"Game"});
    EXPECT_EQ(trace, (std::vector<std::string>{"page saw it loaded", "popup saw it loaded"}));
}

TEST(ReconcileExample, DestroyingTheOwnerMidLoadCancelsItsAwaiters) {
    FrameLoop loop;
    FakeEngine engine;
    std::vector<std::string> trace;
    {
        Reconciler reconciler(engine);
        reconciler.SetWanted("Game", true);
        loop.Frame();
        AwaitLoad(reconciler.Loading("Game"), &trace, "page").Forget();
    }
    EXPECT_EQ(trace, std::vector<std::string>{"page saw it cancelled"});
    EXPECT_TRUE(engine.loads["Game"].TrySetResult());  // the engine finishing later resumes nothing
    EXPECT_EQ(trace.size(), 1u);
}

}  // namespace
}  // namespace px::tasks

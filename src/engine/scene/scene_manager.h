#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/app/frame_time.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

namespace px::app {
class Engine;
}

namespace px::scene {

// The registered scenes, the loaded ones, and the lifecycle of every node and component in them. The Engine owns
// one and drives it through the frame; a test may drive one by hand with the frame calls at the bottom.
//
// Loads and unloads are asynchronous: they finish in the SceneLoads stage of a later frame, never inside the call
// and never in the frame that asked, in the order they were asked. A loaded scene's Starts run in the same frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;
    // Called when the load or unload has finished; the error is null on success.
    using Completion = std::function<void(std::exception_ptr error)>;

    // The engine that owns it, when there is one.
    explicit SceneManager(app::Engine* engine = nullptr);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;
    // Disables and destroys every node that is left, as an unload would.
    ~SceneManager();

    // Throws std::invalid_argument when the name is taken or empty.
    void Register(std::string name, Builder build);
    bool IsRegistered(std::string_view name) const;

    // Adds the scene to the loaded ones. Throws std::invalid_argument at once for a name that is not registered.
    // Fails through the completion (or the log, when there is none) when the scene is already loaded by then, or
    // when its builder throws; a failed build leaves nothing behind.
    void Load(std::string_view name, Completion done = {});
    // Disables the scene's nodes, moves those kept across loads to Kept() and destroys the rest at the end of the
    // frame. Fails through the completion (or the log) when the scene is not loaded by then.
    void Unload(std::string_view name, Completion done = {});
    bool IsLoaded(std::string_view name) const;
    // Asked for and not finished yet.
    bool IsLoading(std::string_view name) const;
    bool IsUnloading(std::string_view name) const;
    // Null unless loaded.
    Scene* Find(std::string_view name) const;
    // In the order they finished loading.
    std::vector<Scene*> LoadedScenes() const;
    // Holds the nodes that survived the unload of their scene. Always loaded, never listed among LoadedScenes.
    Scene& Kept() const { return *kept_; }
    // Changes whenever a node or component is added, moved, destroyed or freed, or a scene loads or unloads; not
    // when something is only activated or enabled. What a search of the scenes found stays true while it holds.
    uint64_t StructureVersion() const { return structureVersion_; }

    const app::FrameTime& Time() const { return time_; }
    // The engine that runs these scenes (its tweens, scheduler and random source); throws std::logic_error for a
    // manager driven by hand.
    app::Engine& GetEngine() const;

    // The frame, in order; the Engine calls them at their stages.
    void BeginFrame(const app::FrameTime& time);
    void FinishLoads();
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Frees what was destroyed during the frame, including what is destroyed while doing so.
    void DestroyPending();

private:
    friend class Node;
    friend class Component;
    friend class Scene;

    struct Request {
        bool load = true;
        std::string name;
        Completion done;
        int64_t frame = 0;
    };

    void UpdateActivation(Node& node);
    static void MarkActive(Node& node, std::vector<Node*>& changed);
    static void MarkInactive(Node& node, std::vector<Node*>& changed);
    void Activate(std::span<Node* const> tops);
    void Deactivate(std::span<Node* const> tops);
    void CreateComponent(Component& component);
    void EnableComponent(Component& component);
    void DisableComponent(Component& component);
    void CompactEnabled();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void ProcessLoad(Request& request);
    void ProcessUnload(Request& request);
    void Finish(Request& request, std::exception_ptr error);
    void Restructured() { ++structureVersion_; }

    std::unordered_map<std::string, Builder> builders_;
    app::Engine* engine_;
    std::unique_ptr<Scene> kept_;
    std::vector<std::unique_ptr<Scene>> loaded_;
    std::vector<std::unique_ptr<Scene>> closing_;
    std::vector<Request> requests_;
    // The enabled components, in the order they were enabled; disabled ones leave a null until the next sweep.
    std::vector<Component*> enabled_;
    std::vector<Ref<Node>> doomedNodes_;
    std::vector<Ref<Component>> doomedComponents_;
    app::FrameTime time_;
    int64_t frame_ = 0;
    uint64_t structureVersion_ = 0;
};

}  // namespace px::scene

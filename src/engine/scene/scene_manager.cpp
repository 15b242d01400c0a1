/*
 * Runs the lifecycle of scenes, nodes and components, and keeps the list of enabled components
 * that the frame passes walk. Load, Unload and Destroy only queue work: FinishLoads takes the
 * requests stamped before the current frame, so BeginFrame must raise the counter first, and
 * DestroyPending frees what was doomed. A change in a node's activity goes through Activate or
 * Deactivate, which call CreateComponent, EnableComponent and DisableComponent. Disabling leaves a
 * null hole in enabled_, and CompactEnabled closes the holes once a pass is over, so slots stay
 * steady while callbacks run.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/log/log.h"

namespace px::scene {

namespace {

// Runs one lifecycle callback; an exception is logged and the caller goes on.
template <typename Call>
void Guarded(const Component& component, std::string_view step, Call&& call) {
    try {
        call();
    } catch (...) {
        log::CurrentException(fmt::format("{} of a component on \"{}\"", step, component.GetNode().Name()));
    }
}

bool Doomed(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (at->DestroyRequested()) return true;
    return false;
}

}  // namespace

// The activation passes flip the flags of a whole subtree first, then run the callbacks. Each callback may change
// activation again (a nested pass settles that at once), so before every call the passes look again at the state
// the component is in now, and skip it when it no longer fits. Nodes are freed only at the end of the frame, so
// the pointers they collected stay valid.
void SceneManager::UpdateActivation(Node& node) {
    const bool active = node.activeSelf_ && !node.destroying_ && node.ParentActive();
    // Switching on a node under an inactive parent stops here with no callback; MarkActive picks
    // up its own flag when the parent wakes.
    if (active == node.activeInHierarchy_) return;
    Node* const top = &node;
    if (active)
        Activate({&top, 1});
    else
        Deactivate({&top, 1});
}

void SceneManager::Activate(std::span<Node* const> tops) {
    std::vector<Node*> changed;
    for (Node* top : tops) MarkActive(*top, changed);
    // Components are counted by index against the live size, since a callback may add some and
    // make the vector reallocate.
    for (Node* node : changed)
        for (size_t i = 0; i < node->components_.size() && node->activeInHierarchy_; ++i) {
            Component& component = *node->components_[i];
            if (!component.created_ && !component.destroyed_) CreateComponent(component);
        }
    // A second walk, so with a parent P and child C the order is P created, C created, P enabled,
    // C enabled, and OnEnabled finds its neighbours created.
    for (Node* node : changed)
        for (size_t i = 0; i < node->components_.size() && node->activeInHierarchy_; ++i) {
            Component& component = *node->components_[i];
            if (component.created_ && component.enabledSelf_ && !component.enabled_ && !component.destroyed_)
                EnableComponent(component);
        }
}

void SceneManager::Deactivate(std::span<Node* const> tops) {
    std::vector<Node*> changed;
    for (Node* top : tops) MarkInactive(*top, changed);
    for (Node* node : changed)
        for (size_t i = 0; i < node->components_.size() && !node->activeInHierarchy_; ++i) {
            Component& component = *node->components_[i];
            if (component.enabled_) DisableComponent(component);
        }
}

void SceneManager::MarkActive(Node& node, std::vector<Node*>& changed) {
    node.activeInHierarchy_ = true;
    changed.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        // A child switched off by itself shuts out its whole subtree, which keeps its flags until
        // that child is activated.
        if (child.ActiveSelf() && !child.activeInHierarchy_ && !child.destroying_) MarkActive(child, changed);
    }
}

void SceneManager::MarkInactive(Node& node, std::vector<Node*>& changed) {
    node.activeInHierarchy_ = false;
    changed.push_back(&node);
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (child.activeInHierarchy_) MarkInactive(child, changed);
    }
}

void SceneManager::CreateComponent(Component& component) {
    // Set before the call, so a nested activation from inside OnCreated does not run it twice; a
    // throw still counts as created.
    component.created_ = true;
    Guarded(component, "OnCreated", [&] { component.OnCreated(); });
}

void SceneManager::EnableComponent(Component& component) {
    component.enabled_ = true;
    component.enabledLifetime_ = std::make_shared<char>();
    // The slot is the component's index in enabled_: with three entries it gets 3. It is set
    // before OnEnabled, which may already disable the component again.
    component.slot_ = enabled_.size();
    enabled_.push_back(&component);
    Guarded(component, "OnEnabled", [&] { component.OnEnabled(); });
}

void SceneManager::DisableComponent(Component& component) {
    component.enabled_ = false;
    component.enabledLifetime_.reset();
    // Erasing would shift entries under a running pass. With [A, B, C], disabling B leaves [A,
    // null, C] and C keeps slot 2 until CompactEnabled moves it to 1.
    enabled_[component.slot_] = nullptr;
    component.slot_ = Component::NoSlot;
    Guarded(component, "OnDisabled", [&] { component.OnDisabled(); });
    // Routines live while their node is active; disabling the component alone leaves them running.
    if (component.destroyRequested_ || !component.GetNode().ActiveInHierarchy()) component.StopRoutines();
}

void SceneManager::CompactEnabled() {
    // Must not run while a loop walks enabled_ by index; it moves entries, so each slot is written
    // anew.
    std::erase(enabled_, nullptr);
    for (size_t i = 0; i < enabled_.size(); ++i) enabled_[i]->slot_ = i;
}

app::Engine& SceneManager::GetEngine() const {
    if (!engine_) throw std::logic_error("These scenes are driven by hand, not by an engine");
    return *engine_;
}

SceneManager::SceneManager(app::Engine* engine)
    : engine_(engine), kept_(std::make_unique<Scene>(Scene::PassKey(), *this, "Kept")) {
    // No builder has to finish here, so the kept scene is active from the start, and an active
    // node moved in stays active without callbacks.
    kept_->active_ = true;
}

SceneManager::~SceneManager() {
    for (const auto& scene : loaded_)
        for (Node& root : scene->Roots()) root.Destroy();
    for (Node& root : kept_->Roots()) root.Destroy();
    DestroyPending();
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the check misses the move into try_emplace's pack.
void SceneManager::Register(std::string name, Builder build) {
    if (name.empty()) throw std::invalid_argument("A scene needs a name");
    if (!build) throw std::invalid_argument(fmt::format("Scene \"{}\" needs a builder", name));
    const auto [it, added] = builders_.try_emplace(std::move(name), std::move(build));
    if (!added) throw std::invalid_argument(fmt::format("Scene \"{}\" is registered twice", it->first));
}

bool SceneManager::IsRegistered(std::string_view name) const {
    return builders_.contains(std::string(name));
}

void SceneManager::Load(std::string_view name, Completion done) {
    if (!IsRegistered(name)) throw std::invalid_argument(fmt::format("No scene named \"{}\" is registered", name));
    requests_.push_back({.load = true, .name = std::string(name), .done = std::move(done), .frame = frame_});
}

void SceneManager::Unload(std::string_view name, Completion done) {
    // An unknown name is accepted: a load queued earlier may have brought the scene in by then,
    // otherwise ProcessUnload reports the error.
    requests_.push_back({.load = false, .name = std::string(name), .done = std::move(done), .frame = frame_});
}

bool SceneManager::IsLoaded(std::string_view name) const {
    return Find(name) != nullptr;
}

bool SceneManager::IsLoading(std::string_view name) const {
    return std::ranges::any_of(requests_, [&](const Request& request) { return request.load && request.name == name; });
}

bool SceneManager::IsUnloading(std::string_view name) const {
    return std::ranges::any_of(requests_,
                               [&](const Request& request) { return !request.load && request.name == name; });
}

Scene* SceneManager::Find(std::string_view name) const {
    const auto it = std::ranges::find_if(loaded_, [&](const auto& scene) { return scene->Name() == name; });
    return it == loaded_.end() ? nullptr : it->get();
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(loaded_.size());
    for (const auto& scene : loaded_) scenes.push_back(scene.get());
    return scenes;
}

void SceneManager::BeginFrame(const app::FrameTime& time) {
    time_ = time;
    ++frame_;
}

void SceneManager::FinishLoads() {
    // Requests made from here on, by the builders and callbacks, are the next frame's.
    const auto due = std::ranges::find_if(requests_, [&](const Request& request) { return request.frame >= frame_; });
    // frame_ only grows, so the due requests form the front of the queue: in frame 5 those stamped
    // 4 go and those stamped 5 wait. They are moved out first because callbacks may append to
    // requests_.
    std::vector<Request> batch(std::make_move_iterator(requests_.begin()), std::make_move_iterator(due));
    requests_.erase(requests_.begin(), due);
    for (Request& request : batch) {
        if (request.load)
            ProcessLoad(request);
        else
            ProcessUnload(request);
    }
}

void SceneManager::ProcessLoad(Request& request) {
    if (IsLoaded(request.name)) {
        Finish(request,
               std::make_exception_ptr(std::logic_error(fmt::format("Scene \"{}\" is already loaded", request.name))));
        return;
    }
    auto scene = std::make_unique<Scene>(Scene::PassKey(), *this, request.name);
    try {
        // The scene is inactive, so nodes and components are only linked here and no callback of
        // theirs runs yet.
        builders_.at(request.name)(*scene);
    } catch (...) {
        // Nothing in the unfinished scene was ever active, so it goes without callbacks.
        Finish(request, std::current_exception());
        return;
    }
    // Listed before it is activated, so callbacks can already find the scene by name.
    Scene& loaded = *loaded_.emplace_back(std::move(scene));
    // The builder's own reports came before the scene was in loaded_, so an index refreshed
    // meanwhile would have missed it.
    Restructured();
    loaded.SetActive(true);
    Finish(request, nullptr);
}

void SceneManager::ProcessUnload(Request& request) {
    const auto it = std::ranges::find_if(loaded_, [&](const auto& scene) { return scene->Name() == request.name; });
    if (it == loaded_.end()) {
        Finish(request,
               std::make_exception_ptr(std::logic_error(fmt::format("Scene \"{}\" is not loaded", request.name))));
        return;
    }
    Scene& scene = **it;
    // The topmost kept nodes move; their descendants go with them.
    std::vector<Ref<Node>> kept;
    auto collect = [&](auto& self, Node& node) -> void {
        if (node.keepAcrossLoads_ && !node.destroyRequested_) {
            kept.emplace_back(node);
            return;
        }
        for (Node& child : node.Children()) self(self, child);
    };
    // Collected before moving, because Reattach edits the child lists that this walk goes through.
    for (Node& root : scene.Roots()) collect(collect, root);
    // A kept node under an inactive parent may wake on reaching the kept scene, and its callbacks
    // may move the others, hence the check of their scene.
    for (const Ref<Node>& node : kept)
        if (Node* alive = node.Get(); alive && &alive->GetScene() == &scene) alive->Reattach(*kept_, nullptr, true);

    // Off the loaded list, the scene is no longer found by name, yet closing_ keeps it alive until
    // DestroyPending has freed its nodes.
    closing_.push_back(std::move(*it));
    loaded_.erase(it);
    Restructured();
    // OnDisabled runs now; OnDestroyed and the freeing follow in DestroyPending.
    scene.SetActive(false);
    for (Node& root : scene.Roots()) root.Destroy();
    Finish(request, nullptr);
}

void SceneManager::Finish(Request& request, std::exception_ptr error) {
    if (!request.done) {
        if (error) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                log::CurrentException(
                    fmt::format("{} of scene \"{}\"", request.load ? "Load" : "Unload", request.name));
            }
        }
        return;
    }
    try {
        request.done(std::move(error));
    } catch (...) {
        log::CurrentException(
            fmt::format("Completion of the {} of scene \"{}\"", request.load ? "load" : "unload", request.name));
    }
}

void SceneManager::RunStarts() {
    // Components enabled by a Start start in the same pass.
    for (size_t i = 0; i < enabled_.size(); ++i) {
        Component* component = enabled_[i];
        if (!component || component->started_) continue;
        // Set first, so a component that disables and re-enables itself in Start, and so gets a
        // later slot, is not started again.
        component->started_ = true;
        Guarded(*component, "Start", [&] { component->Start(); });
    }
}

void SceneManager::RunUpdates() {
    // Components enabled during the pass wait for their Start, in the next frame.
    const size_t count = enabled_.size();
    // A component disabled and re-enabled before its turn misses this pass: with count 3, one in
    // slot 1 leaves null there and returns in slot 3.
    for (size_t i = 0; i < count; ++i) {
        Component* component = enabled_[i];
        if (component && component->started_) Guarded(*component, "Update", [&] { component->Update(); });
    }
    CompactEnabled();
}

void SceneManager::RunLateUpdates() {
    const size_t count = enabled_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = enabled_[i];
        if (component && component->started_) Guarded(*component, "LateUpdate", [&] { component->LateUpdate(); });
    }
    CompactEnabled();
}

void SceneManager::DestroyPending() {
    // Callbacks may destroy more; those go in the same call.
    while (!doomedNodes_.empty() || !doomedComponents_.empty()) {
        // Taken out whole, so that requests made by callbacks land in an empty queue and the outer
        // loop picks them up.
        const std::vector<Ref<Component>> components = std::move(doomedComponents_);
        doomedComponents_.clear();
        // Components on a doomed node are left to the node's own destruction, which disables the
        // whole subtree before any OnDestroyed.
        for (const Ref<Component>& ref : components)
            if (Component* component = ref.Get(); component && !Doomed(component->GetNode())) DestroyNow(*component);

        const std::vector<Ref<Node>> nodes = std::move(doomedNodes_);
        doomedNodes_.clear();
        for (const Ref<Node>& ref : nodes)
            // One freed earlier in this loop may have taken this one with it.
            if (Node* node = ref.Get(); node && !(node->Parent() && Doomed(*node->Parent()))) DestroyNow(*node);
    }
    CompactEnabled();
    // Last, because nodes still reach their root list through the scene.
    closing_.clear();
}

void SceneManager::DestroyNow(Component& component) {
    Restructured();
    if (component.enabled_) DisableComponent(component);
    if (component.created_ && !component.destroyed_) {
        // Also makes SetEnabled in OnDestroyed only record its flag.
        component.destroyed_ = true;
        Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
    }
    component.StopRoutines();
    auto& components = component.node_->components_;
    // Searched for only after the callbacks, which may have added components to this node and
    // moved the entries.
    const auto it = std::ranges::find_if(components, [&](const auto& owned) { return owned.get() == &component; });
    const std::unique_ptr<Component> freed = std::move(*it);
    components.erase(it);
}

void SceneManager::DestroyNow(Node& node) {
    Restructured();
    std::vector<Node*> subtree;
    auto collect = [&](auto& self, Node& at) -> void {
        // Marked before any callback, so that no callback can reactivate these nodes or move
        // others under them.
        at.destroying_ = true;
        subtree.push_back(&at);
        for (Node& child : at.Children()) self(self, child);
    };
    collect(collect, node);
    if (node.activeInHierarchy_) {
        Node* const top = &node;
        Deactivate({&top, 1});
    }
    for (Node* at : subtree)
        for (size_t i = 0; i < at->components_.size(); ++i) {
            Component& component = *at->components_[i];
            if (component.created_ && !component.destroyed_) {
                component.destroyed_ = true;
                Guarded(component, "OnDestroyed", [&] { component.OnDestroyed(); });
            }
            // Their frames go while the whole component still stands.
            component.StopRoutines();
        }
    auto& siblings = node.Siblings();
    const auto it = std::ranges::find_if(siblings, [&](const auto& owned) { return owned.get() == &node; });
    const std::unique_ptr<Node> freed = std::move(*it);
    siblings.erase(it);
}

}  // namespace px::scene

/*
 * Builds page and pop-up scene management over a test engine and gives tests short calls to drive
 * it. The binding function handed to Build calls Page and PopUp, which register an engine scene
 * and then bind it to the step. Build runs that step, takes both controllers from it and
 * initializes the container, so it has to come before anything that uses `pages` or `popUps`.
 * Afterwards Open and PressBack navigate, the small queries read the resulting state, and page
 * changes collect as text in `pageChanges`.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/scene_management/page_scene_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "scene_management_fixture.h"

namespace px::scene_management::testing {

// Scene management as start-up builds it, over an engine whose scenes each carry a canvas; the test names the
// scenes in `bind` (BindPage and the others of TestScenesStep).
// Its helpers are public for the binding functions.
class SceneStackTest : public ::testing::Test, public SceneEngineFixture {
public:
    using Bind = std::function<void(SceneStackTest&, TestScenesStep&)>;

    // beforeInitialize runs once everything is bound, before the initialization pass.
    void Build(Bind bind, const std::function<void()>& beforeInitialize = {}) {
        container->Bind<action_queues::IActionQueue>(std::make_shared<action_queues::SequentialActionQueue>());
        // `bind` is copied into the lambda, so it stays valid after Build returns. The lambda's
        // own `step` parameter hides the member, which is not yet assigned while the step is being
        // constructed.
        step = std::make_shared<TestScenesStep>(engine, [this, bind](TestScenesStep& step) { bind(*this, step); });
        tasks::Task<> run = step->Run(container, {});
        Frames(2);
        // A failed ASSERT leaves Build but not the test that called it; the controllers then stay
        // null.
        ASSERT_EQ(run.Status(), tasks::TaskStatus::Succeeded);
        pages = step->GetPageSceneController();
        popUps = step->GetPopUpSceneController();
        if (beforeInitialize) beforeInitialize();
        container->InitializeBoundObjects();
        subscriptions += pages->OnPageLoaded().Subscribe([this](const PageLoaded& change) {
            // With no previous page the left side is empty: the first load of "Home" gives
            // "->Home", and going on to "Shop" with source "tap" gives "Home->Shop (tap)".
            pageChanges.push_back(fmt::format("{}->{}{}", change.previousPage ? change.previousPage->SceneName() : "",
                                              change.page->SceneName(),
                                              change.source ? " (" + *change.source + ")" : ""));
        });
        // Run after subscribing, so page loads reported during these frames are recorded.
        Frames(6);
    }

    // Registers the engine scene, with a canvas of that sorting order on its first root node.
    void Canvas(const std::string& name, int sortingOrder = 0) {
        // The sorting order is captured by value because the scene may be built long after this
        // call has returned.
        engine.Scenes().Register(name, [this, sortingOrder](scene::Scene& built) {
            scene::Node& root = built.CreateRoot("Root");
            root.Add<SceneRoot>();
            root.Add<ui::Canvas>({.system = ui, .sortingOrder = sortingOrder});
        });
    }
    std::shared_ptr<IScene> Page(TestScenesStep& step, const std::string& name, bool backCloses = true) {
        Canvas(name);
        return step.BindPage(name, {.canBeClosedWithBackGesture = backCloses}, false);
    }
    std::shared_ptr<IScene> PopUp(TestScenesStep& step, const std::string& name,
                                  PopUpSceneController::PopUpSettings settings, bool hasOwnBackground = false,
                                  LoadPopUpMode mode = LoadPopUpMode::Immediate, int sortingOrder = 0) {
        Canvas(name, sortingOrder);
        return step.BindPopUp(name, mode, settings, false, nullptr, nullptr, hasOwnBackground);
    }

    ISceneLoader& Loader(const std::string& name) { return *container->Get<ISceneLoader>(name); }
    std::shared_ptr<IScene> Descriptor(const std::string& name) { return container->Get<IScene>(name); }
    // Tells what the descriptor asks for, while Loaded tells what the engine has; the two can
    // differ while a load or unload is under way.
    bool Wanted(const std::string& name) { return Descriptor(name)->ShouldBeLoaded().Value(); }
    bool Loaded(const std::string& name) { return engine.Scenes().IsLoaded(name); }
    // Needs a current page, as the pointer is dereferenced unchecked.
    std::string Current() { return pages->CurrentPage().Value()->SceneName(); }
    std::vector<std::string> History() {
        std::vector<std::string> names;
        for (const auto& page : pages->History()) names.push_back(page->SceneName());
        return names;
    }
    void Open(const std::string& name) {
        Loader(name).Load();
        Frames(6);
    }
    void PressBack() { Step({input::InputEvent{input::Back{}}}); }
    // Empties the list as it returns it, so each call yields the changes since the previous one.
    std::vector<std::string> TakePageChanges() { return std::exchange(pageChanges, {}); }

    ui::UiSystem ui{engine, {}};
    std::shared_ptr<dependency_injection::BootstrappingContainer> container =
        dependency_injection::BootstrappingContainer::Create();
    std::shared_ptr<TestScenesStep> step;
    std::shared_ptr<PageSceneController> pages;
    std::shared_ptr<PopUpSceneController> popUps;
    std::vector<std::string> pageChanges;
    // Declared last and therefore destroyed first, before the `pageChanges` list that the page
    // callback writes to.
    rx::SubscriptionBag subscriptions;
};

}  // namespace px::scene_management::testing

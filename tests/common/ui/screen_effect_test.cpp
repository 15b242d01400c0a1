/*
 * Checks screen effects, whose play task ends when someone marks them as completed, and the
 * celebration texts that are queued and shown one at a time. For effects, a player component
 * reacts to a play and completes it after its own duration. For texts, the controller queues
 * records, the presenter takes one when display is allowed, and a return action hands the record
 * back for reuse. The celebration fixture puts a counting wrapper between controller and
 * presenter, so a test can see that records come back.
 */
#include "common/ui/screen_effects/screen_effect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/ui/screen_effects/celebration_text_controller.h"
#include "common/ui/screen_effects/celebration_text_presenter.h"
#include "common/ui/screen_effects/screen_effect_players.h"
#include "core/rx/property.h"
#include "engine/scene/lifecycle_recorder.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"

namespace px::ui_kit {
namespace {

class ScreenEffectTest : public ::testing::Test, public testing::EngineFixture {
protected:
    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) Step();
    }
    std::shared_ptr<ScreenEffect> effect = std::make_shared<ScreenEffect>();
};

TEST_F(ScreenEffectTest, ASecondPlayWhilePlayingReturnsAtOnceAndTheFirstEndsWhenMarked) {
    tasks::Task<> first = effect->Play();
    EXPECT_TRUE(effect->IsPlaying().Value());
    tasks::Task<> second = effect->Play();
    // A play during a running one neither restarts it nor waits for it; its task is simply
    // finished.
    EXPECT_TRUE(second.IsDone());
    EXPECT_FALSE(first.IsDone());
    effect->MarkAsCompleted();
    EXPECT_EQ(first.Status(), tasks::TaskStatus::Succeeded);
    EXPECT_FALSE(effect->IsPlaying().Value());
    // Marking an effect that is not playing must change nothing.
    effect->MarkAsCompleted();
    EXPECT_FALSE(effect->IsPlaying().Value());
}

TEST_F(ScreenEffectTest, AParticlePlayerWaitsForItsLongestSystem) {
    scene::Node& node = Kept().CreateRoot("burst");
    auto& shortBurst = node.AddChild("short").Add<particles::ParticleSystem>({.duration = 1.5f});
    auto& longBurst = node.AddChild("long").Add<particles::ParticleSystem>({.duration = 2});
    node.Add<ScreenEffectParticlesPlayer>(
        {.model = {.defaultValue = effect}, .particleSystems = {shortBurst, longBurst}});
    Step();
    tasks::Task<> played = effect->Play();
    EXPECT_TRUE(longBurst.IsPlaying());
    // After 1.9 s the 1.5 s system has run out but the 2 s one has not, so the task must still be
    // open. The next 0.2 s pass the longer duration.
    Run(1.9);
    EXPECT_FALSE(played.IsDone());
    Run(0.2);
    EXPECT_TRUE(played.IsDone());
}

TEST_F(ScreenEffectTest, AnEffectPlaysEachTimeItsComponentIsEnabled) {
    scene::Node& node = Kept().CreateRoot("on enable");
    // Added before the component that plays on enabling, so a player is already there when the
    // effect starts during the next line.
    node.Add<ScreenEffectPlayer>({.model = {.defaultValue = effect}, .useCustomDuration = true, .duration = 0.5f});
    node.Add<PlayScreenEffectOnEnable>({.model = {.defaultValue = effect}});
    EXPECT_TRUE(effect->IsPlaying().Value());
    Run(0.6);
    EXPECT_FALSE(effect->IsPlaying().Value());
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_TRUE(effect->IsPlaying().Value());
}

// The queue as the presenter sees it, counting the records handed back.
class CountingReturns final : public ICelebrationTextController {
public:
    // Keeps the address of the caller's counter, so the counter has to outlive every action handed
    // out.
    CountingReturns(std::shared_ptr<ICelebrationTextController> queue, int& returned)
        : queue_(std::move(queue)), returned_(&returned) {}

    void Enqueue(std::string header, std::string content, std::string sprite, Color primary, Color secondary) override {
        queue_->Enqueue(std::move(header), std::move(content), std::move(sprite), primary, secondary);
    }
    const rx::ReadOnlyProperty<bool>& CanDisplay() const override { return queue_->CanDisplay(); }
    rx::Observable<rx::Unit> OnTextAdded() const override { return queue_->OnTextAdded(); }
    std::optional<DequeuedCelebrationText> TryDequeue() override {
        std::optional<DequeuedCelebrationText> dequeued = queue_->TryDequeue();
        if (dequeued) {
            // The original action is moved into the new one before it is replaced. The new one
            // captures the counter's address and not this wrapper, so running it does not need the
            // wrapper to be alive. It counts every run, including repeated ones.
            dequeued->returnAction = [inner = std::move(dequeued->returnAction), returned = returned_] {
                ++*returned;
                inner();
            };
        }
        return dequeued;
    }
    void SetEnabled(bool isEnabled) override { queue_->SetEnabled(isEnabled); }

private:
    std::shared_ptr<ICelebrationTextController> queue_;
    int* returned_;
};

class CelebrationTest : public ScreenEffectTest {
protected:
    // The header view must exist before the presenter, whose settings refer to it. Texts do not
    // end with a clip here; a test ends each one by marking its animation as finished.
    CelebrationTextPresenter& Presenter() {
        scene::Node& node = Kept().CreateRoot("celebration");
        scene::Node& header = node.AddChild("header");
        header.Add<ui::Label>({});
        headerView = &header.Add<TextView>({});
        return node.Add<CelebrationTextPresenter>({
            .model = {.defaultValue = std::make_shared<CountingReturns>(controller, returned)},
            .headerText = *headerView,
            .finishWithClip = false,
        });
    }
    void Enqueue(std::string header) { controller->Enqueue(std::move(header), "", "", Color{}, Color{}); }

    // Declared before the controller, whose initialiser already uses it; members are set up in
    // this order.
    rx::Property<bool> blocked{false};
    std::shared_ptr<CelebrationTextController> controller =
        std::make_shared<CelebrationTextController>(blocked.AsObservable());
    TextView* headerView = nullptr;
    int returned = 0;
};

TEST_F(CelebrationTest, TheQueueHoldsFiveTextsAndDropsMore) {
    // The sixth text finds the queue full and is the one lost; the five older texts keep their
    // places.
    for (int i = 1; i <= 6; ++i) Enqueue("text " + std::to_string(i));
    std::vector<std::string> queued;
    while (auto dequeued = controller->TryDequeue()) queued.push_back(dequeued->text->header);
    EXPECT_EQ(queued, (std::vector<std::string>{"text 1", "text 2", "text 3", "text 4", "text 5"}));
}

TEST_F(CelebrationTest, ATakenTextsRecordCarriesALaterTextOnceItsReturnActionHasRun) {
    controller->Enqueue("Level 3", "The crystal grows", "icon-crystal", Color::Hex(0xFFD45E), Color::Hex(0x5BE7FF));
    std::optional<DequeuedCelebrationText> first = controller->TryDequeue();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text->content, "The crystal grows");
    EXPECT_EQ(first->text->sprite, "icon-crystal");
    EXPECT_EQ(first->text->primaryColor, Color::Hex(0xFFD45E));
    EXPECT_EQ(first->text->secondaryColor, Color::Hex(0x5BE7FF));
    EXPECT_FALSE(controller->TryDequeue()) << "the queue is empty";

    // Only the address is kept, to recognise the record when it comes round again.
    const CelebrationText* record = first->text.get();
    Enqueue("kept out");
    EXPECT_NE(controller->TryDequeue()->text.get(), record) << "a record not handed back is not reused";
    // The test drops its handle before handing the record back, since the record will soon carry
    // another text.
    first->text.reset();
    first->returnAction();
    first->returnAction();  // harmless, and it does not pool the record twice
    Enqueue("second");
    Enqueue("third");
    std::optional<DequeuedCelebrationText> second = controller->TryDequeue();
    // Had the double return pooled the record twice, this text would get the same record as the
    // second one.
    std::optional<DequeuedCelebrationText> third = controller->TryDequeue();
    EXPECT_EQ(second->text.get(), record);
    EXPECT_EQ(second->text->header, "second");
    EXPECT_EQ(second->text->content, "") << "every value is set again";
    EXPECT_NE(third->text.get(), record);

    // The action is taken out to run after the queue's end. No presenter was made in this test, so
    // the fixture's pointer is the only one here that the reset has to clear.
    std::function<void()> afterTheQueue = std::move(third->returnAction);
    controller.reset();
    afterTheQueue();  // the queue is gone: nothing to hand back to
}

TEST_F(CelebrationTest, ThePresenterShowsTextsOneAfterAnotherUntilTheQueueIsEmpty) {
    CelebrationTextPresenter& presenter = Presenter();
    Step();
    for (int i = 1; i <= 3; ++i) Enqueue("text " + std::to_string(i));
    std::vector<std::string> shown;
    // Two rounds more than there are texts: the header keeps the last text, and marking an idle
    // presenter as finished does no harm.
    for (int i = 0; i < 5; ++i) {
        Step();
        shown.push_back(headerView->GetText());
        presenter.MarkAnimationFinished();
        Step();
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"text 1", "text 2", "text 3", "text 3", "text 3"}));
    EXPECT_EQ(returned, 3) << "each shown text's record went back to the queue";
    // The presenter is idle again and takes the next text.
    Enqueue("later");
    Step();
    EXPECT_EQ(headerView->GetText(), "later");
}

TEST_F(CelebrationTest, QueuedTextsWaitWhileDisplayIsBlockedOrDisabled) {
    Presenter();
    Step();
    blocked.Set(true);
    EXPECT_FALSE(controller->CanDisplay().Value());
    Enqueue("first");
    Run(0.5);
    EXPECT_EQ(headerView->GetText(), "");
    // Disabled before the block is lifted, so there is no moment at which display is allowed. This
    // shows that either one alone holds the texts back.
    controller->SetEnabled(false);
    blocked.Set(false);
    Run(0.5);
    EXPECT_EQ(headerView->GetText(), "");
    controller->SetEnabled(true);
    Step();
    EXPECT_EQ(headerView->GetText(), "first");
}

TEST_F(CelebrationTest, AHiddenPresenterTakesTextsAgainWhenShown) {
    CelebrationTextPresenter& presenter = Presenter();
    Step();
    Enqueue("one");
    Step();
    // The first text was never marked as finished. Hiding the presenter must drop it, or the
    // second text would wait behind it for ever.
    presenter.GetNode().SetActive(false);
    presenter.GetNode().SetActive(true);
    Enqueue("two");
    Step();
    EXPECT_EQ(headerView->GetText(), "two");
}

}  // namespace
}  // namespace px::ui_kit

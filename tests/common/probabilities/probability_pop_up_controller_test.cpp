/*
 * Checks the controller behind the probability pop-up: it collects weighted entries, turns the
 * weights into shares when the pop-up is loaded, and recycles the entries when it is unloaded. A
 * recording loader takes the place of real scene loading and logs each request as text. Tests add
 * entries, load or unload, and then compare the entries and the log.
 */
#include "common/probabilities/probability_pop_up_controller.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace px::probabilities {
namespace {

class RecordingLoader final : public scene_management::ISceneLoader {
public:
    void Load(std::optional<std::string> source) override { requests.push_back(source ? "load " + *source : "load"); }
    void Unload() override { requests.push_back("unload"); }
    // Returns a reference, so the pointer has to be a member. Nothing sets it, so callers get a
    // null scene.
    const std::shared_ptr<scene_management::IScene>& Scene() const override { return scene_; }

    std::vector<std::string> requests;

private:
    std::shared_ptr<scene_management::IScene> scene_;
};

class ProbabilityPopUpControllerTest : public ::testing::Test {
protected:
    std::vector<float> Shares() const {
        std::vector<float> shares;
        for (const auto& entry : controller.Entries()) shares.push_back(entry->Weight());
        return shares;
    }

    // Must stay declared before the controller, which is initialised from it.
    std::shared_ptr<RecordingLoader> loader = std::make_shared<RecordingLoader>();
    ProbabilityPopUpController controller{loader};
};

TEST_F(ProbabilityPopUpControllerTest, WeightsBecomeSharesOfTheirSumAndStaySoWhenLoadedAgain) {
    controller.SetTitle("Odds");
    controller.Add("common", 1, Color::White());
    controller.Add("rare", 1, Color::White());
    controller.Add("epic", 2, Color{1, 0, 1, 1});
    controller.LoadPopUp();
    // The weights add up to 4, giving 1/4, 1/4 and 2/4. These are exact in binary, so comparing
    // floats for equality works here.
    EXPECT_EQ(Shares(), (std::vector<float>{0.25f, 0.25f, 0.5f}));
    EXPECT_EQ(controller.Entries()[2]->Name(), "epic");
    EXPECT_EQ(controller.Entries()[2]->GetColor(), (Color{1, 0, 1, 1}));
    // Loading overwrote the weights with shares that add up to 1, so dividing by their sum again
    // changes nothing.
    controller.LoadPopUp();
    EXPECT_EQ(Shares(), (std::vector<float>{0.25f, 0.25f, 0.5f}));
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"load", "load"})) << "opened with no source tag";
}

TEST_F(ProbabilityPopUpControllerTest, NoEntriesStillOpenAndAllZeroWeightsGiveNoNumber) {
    controller.LoadPopUp();
    EXPECT_TRUE(controller.Entries().empty());
    EXPECT_EQ(loader->requests.size(), 1u);

    controller.Add("a", 0, Color::White());
    controller.Add("b", 0, Color::White());
    controller.LoadPopUp();
    // The sum is 0 and 0 / 0 is NaN. NaN does not equal itself, so it has to be tested with isnan.
    for (float share : Shares()) EXPECT_TRUE(std::isnan(share));
}

TEST_F(ProbabilityPopUpControllerTest, UnloadingClosesThenRecyclesTheEntriesLastFirstAndKeepsTheTitle) {
    controller.SetTitle("Odds");
    for (const char* name : {"a", "b", "c"}) controller.Add(name, 1, Color::White());
    // Raw pointers serve to recognise the same objects later. They remain valid because the
    // controller keeps its unloaded entries for reuse.
    std::vector<const IProbabilityPopUpController::Entry*> before;
    for (const auto& entry : controller.Entries()) before.push_back(entry.get());

    controller.UnloadPopUp();
    EXPECT_EQ(loader->requests, (std::vector<std::string>{"unload"}));
    EXPECT_TRUE(controller.Entries().empty());
    EXPECT_EQ(controller.Title(), "Odds");

    for (const char* name : {"x", "y", "z"}) controller.Add(name, 3, Color::White());
    ASSERT_EQ(controller.Entries().size(), 3u);
    // Recycled entries work as a stack: "c" was put away last and comes back first, now carrying
    // the name and weight of "x".
    EXPECT_EQ(controller.Entries()[0].get(), before[2]);
    EXPECT_EQ(controller.Entries()[1].get(), before[1]);
    EXPECT_EQ(controller.Entries()[2].get(), before[0]);
    EXPECT_EQ(controller.Entries()[0]->Name(), "x");
    // Still the raw weight, because shares are computed by LoadPopUp and it has not been called.
    EXPECT_EQ(controller.Entries()[0]->Weight(), 3.0f);
}

}  // namespace
}  // namespace px::probabilities

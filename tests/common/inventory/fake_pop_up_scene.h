#pragma once

#include <string>
#include <vector>

#include "common/inventory/rewards_pop_up_scene.h"

namespace px::inventory::testing {

// Records the load and unload requests of a pop-up scene.
class FakePopUpScene final : public IRewardsPopUpScene {
public:
    explicit FakePopUpScene(std::string name) : name_(std::move(name)) {}
    const std::string& SceneName() const override { return name_; }
    void Load() override { requests.push_back("load " + name_); }
    void Unload() override { requests.push_back("unload " + name_); }

    std::vector<std::string> requests;

private:
    std::string name_;
};

}  // namespace px::inventory::testing

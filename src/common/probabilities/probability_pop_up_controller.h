#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "common/scene_management/scene_loader.h"
#include "engine/render/color.h"

namespace px::probabilities {

// A titled list of named, coloured outcomes with weights, shown as shares of their sum in a pop-up. Main thread
// only.
class IProbabilityPopUpController {
public:
    // One row. Entries are recycled: one read before a Clear may later hold another row.
    class Entry {
    public:
        const std::string& Name() const { return name_; }
        // The weight as added; after LoadPopUp, its share of the sum (0 / 0, not a number, when all are 0).
        float Weight() const { return weight_; }
        Color GetColor() const { return color_; }

    private:
        friend class ProbabilityPopUpController;
        std::string name_;
        float weight_ = 0;
        Color color_;
    };

    virtual ~IProbabilityPopUpController() = default;
    virtual const std::string& Title() const = 0;
    // In the order they were added.
    virtual std::span<const std::unique_ptr<Entry>> Entries() const = 0;
    virtual void SetTitle(std::string title) = 0;
    virtual void Add(std::string name, float weight, Color color) = 0;
    // Recycles every entry; the title stays.
    virtual void Clear() = 0;
    // Turns the weights into shares of their sum and opens the pop-up.
    virtual void LoadPopUp() = 0;
    // Closes the pop-up, then clears.
    virtual void UnloadPopUp() = 0;
};

class ProbabilityPopUpController final : public IProbabilityPopUpController {
public:
    explicit ProbabilityPopUpController(std::shared_ptr<scene_management::ISceneLoader> sceneLoader)
        : sceneLoader_(std::move(sceneLoader)) {}

    const std::string& Title() const override { return title_; }
    std::span<const std::unique_ptr<Entry>> Entries() const override { return entries_; }
    void SetTitle(std::string title) override { title_ = std::move(title); }
    void Add(std::string name, float weight, Color color) override;
    void Clear() override;
    void LoadPopUp() override;
    void UnloadPopUp() override;

private:
    std::shared_ptr<scene_management::ISceneLoader> sceneLoader_;
    std::string title_;
    std::vector<std::unique_ptr<Entry>> entries_;
    // The last entry recycled is reused first.
    std::vector<std::unique_ptr<Entry>> entryPool_;
};

// The slot through which the pop-up's scene reaches the controller.
using ProbabilityPopUpControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<IProbabilityPopUpController>>;

}  // namespace px::probabilities

#pragma once

#include <memory>
#include <string>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/subject.h"
#include "engine/render/color.h"

namespace px::overlay_text {

struct OverlayTextSignal {
    std::string text;
    Color textColor = Color::White();
};

// Short messages shown over everything for a moment. Nothing is queued: a text added while no view listens is
// lost.
class IOverlayTextController {
public:
    virtual ~IOverlayTextController() = default;
    virtual rx::Observable<OverlayTextSignal> Text() const = 0;
    // Delivers the signal to the current listeners before it returns.
    virtual void Add(std::string text, Color textColor) = 0;
    void Add(std::string text) { Add(std::move(text), Color::White()); }
};

class OverlayTextController final : public IOverlayTextController {
public:
    rx::Observable<OverlayTextSignal> Text() const override { return text_.AsObservable(); }
    using IOverlayTextController::Add;
    void Add(std::string text, Color textColor) override {
        text_.OnNext({.text = std::move(text), .textColor = textColor});
    }

private:
    rx::Subject<OverlayTextSignal> text_;
};

using OverlayTextControllerReactiveAsset = reactive_assets::ReactiveAsset<std::shared_ptr<IOverlayTextController>>;

// Adds a white text through the asset's current controller, for an event wired to a scene object; nothing
// without one.
inline void AddOverlayText(const OverlayTextControllerReactiveAsset& asset, std::string text) {
    if (const auto& controller = asset.Value()) controller->Add(std::move(text));
}

}  // namespace px::overlay_text

#pragma once

#include "engine/scene/component.h"

namespace px::kit {

// Keeps a sheet centred and min(parent width − 2 × margin, widest) wide as the canvas changes shape.
class SheetWidth final : public scene::Component {
public:
    struct Settings {
        float margin = 20;
        float widest = 1202;
    };

    explicit SheetWidth(Settings settings) : settings_(settings) {}

    // The sheet's width in a parent this wide.
    float WidthFor(float parentWidth) const;

protected:
    void OnEnabled() override { Fit(); }
    void Update() override { Fit(); }

private:
    void Fit();

    Settings settings_;
};

}  // namespace px::kit

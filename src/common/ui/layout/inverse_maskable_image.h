#pragma once

#include "engine/ui/image.h"

namespace px::ui_kit {

// An image drawn only outside the masks above it: under a mask it shows everywhere on its canvas except where
// the mask lets its other children show. Away from any mask it draws as a plain image.
class InverseMaskableImage final : public ui::Image {
public:
    using Image::Image;

    bool DrawsOutsideMasks() const override { return true; }
};

}  // namespace px::ui_kit

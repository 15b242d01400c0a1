#pragma once

#include "engine/ui/layout_group.h"

namespace px::ui_kit {

// A grid whose incomplete last line is centred along its axis, the block of full lines placed by the child
// alignment: seven cells in rows of three show as two full rows and one cell in the middle of the third.
class CenterAlignedGridLayoutGroup final : public ui::GridLayout {
public:
    explicit CenterAlignedGridLayoutGroup(Settings settings) : GridLayout(Centred(settings)) {}

private:
    static Settings Centred(Settings settings) {
        settings.centerLastLine = true;
        return settings;
    }
};

}  // namespace px::ui_kit

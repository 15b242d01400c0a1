#include "game/presentation/boot/loading_fill_bar.h"

#include <algorithm>

namespace px::presentation {

void LoadingFillBar::OnModelChanged(const float& share) {
    if (ui::RectTransform* fill = fill_.Get()) fill->SetAnchorMax({std::clamp(share, 0.0f, 1.0f), 1});
}

}  // namespace px::presentation

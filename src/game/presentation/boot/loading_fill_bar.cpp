/*
 * Hands each share it receives to the progress bar unchanged, and does nothing while the reference
 * finds no bar.
 */
#include "game/presentation/boot/loading_fill_bar.h"

namespace px::presentation {

void LoadingFillBar::OnModelChanged(const float& share) {
    if (kit::ProgressBarView* bar = bar_.Get()) bar->SetValue(share);
}

}  // namespace px::presentation

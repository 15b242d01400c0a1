/*
 * Steps an index through the sprite list by elapsed frame time and writes the matching sprite to
 * the image. Play and SetSprites reset index and timer, Update advances them, and Show does the
 * drawing.
 */
#include "common/ui/sprites/sprite_sheet_animator.h"

#include "core/log/log.h"
#include "engine/app/frame_time.h"
#include "engine/scene/node.h"

namespace px::ui_kit {

void SpriteSheetAnimator::OnCreated() {
    if (!settings_.image) settings_.image = GetNode().Get<ui::Image>();
    if (settings_.spriteSheet.empty()) {
        log::Warning("{}: No sprites assigned to UISpriteSheetAnimator.", GetNode().Name());
        isPlaying_ = false;
        return;
    }
    Show();
}

void SpriteSheetAnimator::Play() {
    currentFrame_ = 0;
    timer_ = 0;
    isPlaying_ = true;
}

void SpriteSheetAnimator::SetSprites(std::vector<std::string> sprites) {
    settings_.spriteSheet = std::move(sprites);
    // The index must be reset before Show, as the old one may lie beyond the end of a shorter
    // list.
    currentFrame_ = 0;
    timer_ = 0;
    Show();
    isPlaying_ = true;
}

void SpriteSheetAnimator::Update() {
    if (!isPlaying_ || settings_.spriteSheet.empty()) return;
    const float frameTime = 1.0f / settings_.frameRate;
    timer_ += Time().delta;
    if (timer_ >= frameTime) {
        ++currentFrame_;
        // Subtracting keeps the remainder: at 10 frames a second, a timer of 0.13 goes on from
        // 0.03.
        timer_ -= frameTime;
        if (currentFrame_ >= static_cast<int>(settings_.spriteSheet.size())) {
            if (settings_.loop) {
                currentFrame_ = 0;
            } else {
                // Steps back to a valid index, because Show below still reads it.
                currentFrame_ = static_cast<int>(settings_.spriteSheet.size()) - 1;
                isPlaying_ = false;
            }
        }
    }
    Show();
}

void SpriteSheetAnimator::Show() {
    if (settings_.image && !settings_.spriteSheet.empty())
        settings_.image->SetSprite(settings_.spriteSheet[static_cast<size_t>(currentFrame_)]);
}

}  // namespace px::ui_kit

#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

namespace px::ui_kit {

// Flips a UI image through a list of sprites at a fixed frame rate (at most one frame per engine frame, the rest
// of the time carried over), once or in a loop. Without a loop it stops on the last sprite.
class SpriteSheetAnimator final : public scene::Component {
public:
    struct Settings {
        std::vector<std::string> spriteSheet;
        // Frames a second; expected to be positive.
        float frameRate = 10;
        bool loop = true;
        // Empty: the image on the component's own node.
        scene::Ref<ui::Image> image;
    };
    explicit SpriteSheetAnimator(Settings settings) : settings_(std::move(settings)) {}

    // From the first frame; the image changes at the next frame step.
    void Play();
    // The current sprite stays.
    void Stop() { isPlaying_ = false; }
    // Shows the first new sprite at once and plays from it.
    void SetSprites(std::vector<std::string> sprites);

    bool IsPlaying() const { return isPlaying_; }
    int CurrentFrame() const { return currentFrame_; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    void Show();

    Settings settings_;
    int currentFrame_ = 0;
    float timer_ = 0;
    bool isPlaying_ = true;
};

}  // namespace px::ui_kit

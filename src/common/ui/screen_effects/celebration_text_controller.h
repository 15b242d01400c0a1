#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/reactive_assets/reactive_asset.h"
#include "core/rx/observable.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/rx/subscription.h"
#include "engine/render/color.h"

namespace px::ui_kit {

// A short announcement: header, body text, icon (a sprite name) and two colours.
struct CelebrationText {
    std::string header;
    std::string content;
    std::string sprite;
    Color primaryColor;
    Color secondaryColor;

    void Set(std::string headerText, std::string contentText, std::string spriteName, Color primary, Color secondary) {
        header = std::move(headerText);
        content = std::move(contentText);
        sprite = std::move(spriteName);
        primaryColor = primary;
        secondaryColor = secondary;
    }
};

// A text taken off the queue, and the action that hands its record back to the queue's pool for a later text. The
// record is the queue's to reuse once the action has run: read nothing from it after. The action does nothing the
// second time, or once the queue is gone.
struct DequeuedCelebrationText {
    std::shared_ptr<const CelebrationText> text;
    std::function<void()> returnAction;
};

// A queue of announcements shown one after another while display is allowed.
class ICelebrationTextController {
public:
    virtual ~ICelebrationTextController() = default;

    virtual void Enqueue(std::string header, std::string content, std::string sprite, Color primaryColor,
                         Color secondaryColor) = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanDisplay() const = 0;
    virtual rx::Observable<rx::Unit> OnTextAdded() const = 0;
    // The oldest text, taken off the queue; none when it is empty.
    virtual std::optional<DequeuedCelebrationText> TryDequeue() = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

// Holds at most MaxTextCount texts; more are dropped with a warning. It can display while enabled and not blocked.
// The records of shown texts come back through their return actions and carry later texts.
class CelebrationTextController final : public ICelebrationTextController {
public:
    static constexpr int MaxTextCount = 5;

    // isBlocked delivers its current value on subscription (a property's stream); none means never blocked.
    explicit CelebrationTextController(const rx::Observable<bool>& isBlocked = {});

    void Enqueue(std::string header, std::string content, std::string sprite, Color primaryColor,
                 Color secondaryColor) override;
    const rx::ReadOnlyProperty<bool>& CanDisplay() const override { return canDisplay_; }
    rx::Observable<rx::Unit> OnTextAdded() const override { return onTextAdded_.AsObservable(); }
    std::optional<DequeuedCelebrationText> TryDequeue() override;
    void SetEnabled(bool isEnabled) override;

private:
    void Recompute() { canDisplay_.Set(isEnabled_ && !isBlocked_); }

    bool isEnabled_ = true;
    bool isBlocked_ = false;
    rx::Property<bool> canDisplay_{true};
    rx::Subject<> onTextAdded_;
    // Shared with the return actions, which may outlive the queue.
    std::shared_ptr<std::vector<std::shared_ptr<CelebrationText>>> textPool_ =
        std::make_shared<std::vector<std::shared_ptr<CelebrationText>>>();
    std::deque<std::shared_ptr<CelebrationText>> textQueue_;
    rx::Subscription blocked_;
};

// The slot through which scenes reach the celebration queue.
using CelebrationTextControllerReactiveAsset =
    reactive_assets::ReactiveAsset<std::shared_ptr<ICelebrationTextController>>;

}  // namespace px::ui_kit

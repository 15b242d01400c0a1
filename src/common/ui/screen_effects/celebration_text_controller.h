#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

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
};

// A queue of announcements shown one after another while display is allowed.
class ICelebrationTextController {
public:
    virtual ~ICelebrationTextController() = default;

    virtual void Enqueue(CelebrationText text) = 0;
    virtual const rx::ReadOnlyProperty<bool>& CanDisplay() const = 0;
    virtual rx::Observable<rx::Unit> OnTextAdded() const = 0;
    // The oldest text, taken off the queue; none when it is empty.
    virtual std::optional<CelebrationText> TryDequeue() = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

// Holds at most MaxTextCount texts; more are dropped with a warning. It can display while enabled and not blocked.
class CelebrationTextController final : public ICelebrationTextController {
public:
    static constexpr int MaxTextCount = 5;

    // isBlocked delivers its current value on subscription (a property's stream); none means never blocked.
    explicit CelebrationTextController(const rx::Observable<bool>& isBlocked = {});

    void Enqueue(CelebrationText text) override;
    const rx::ReadOnlyProperty<bool>& CanDisplay() const override { return canDisplay_; }
    rx::Observable<rx::Unit> OnTextAdded() const override { return onTextAdded_.AsObservable(); }
    std::optional<CelebrationText> TryDequeue() override;
    void SetEnabled(bool isEnabled) override;

private:
    void Recompute() { canDisplay_.Set(isEnabled_ && !isBlocked_); }

    bool isEnabled_ = true;
    bool isBlocked_ = false;
    rx::Property<bool> canDisplay_{true};
    rx::Subject<> onTextAdded_;
    std::deque<CelebrationText> textQueue_;
    rx::Subscription blocked_;
};

}  // namespace px::ui_kit

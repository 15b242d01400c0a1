#pragma once

#include <string>

#include "common/ui/text/text_view.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace px::ui_kit {

// The label of a language button: SetLocaleName writes the name into the text view on its own node.
class LocaleButtonHandler final : public scene::Component {
public:
    const std::string& LocaleName() const { return localeName_; }

    void InitializeHandler() {
        textView_ = GetNode().Get<TextView>();
        isInitialized_ = true;
    }
    void SetLocaleName(std::string localeName) {
        if (!isInitialized_) InitializeHandler();
        localeName_ = std::move(localeName);
        textView_->Set(localeName_, 0);
    }

protected:
    void OnCreated() override {
        if (!isInitialized_) InitializeHandler();
    }

private:
    std::string localeName_;
    scene::Ref<TextView> textView_;
    bool isInitialized_ = false;
};

}  // namespace px::ui_kit

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/big_numbers/big_double.h"
#include "common/inventory/inventory_item.h"
#include "common/inventory/inventory_item_presentation_provider.h"
#include "common/reactive_assets/reactive_asset_reference.h"
#include "common/ui/text/text_view.h"
#include "core/rx/observable.h"
#include "core/rx/subscription.h"
#include "engine/render/color.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"

namespace px::inventory::presentation {

// Writes one item type with an amount into text views, images and coloured graphics, through the item
// presentation provider. Not a component: presenters hold one and call Present and Clear. Every Present first ends
// the amount subscriptions of the previous one, so at most one presentation feeds the texts. A type id without a
// presentation configuration throws std::out_of_range. Main thread only.
class InventoryItemAmountPresenter {
public:
    struct TextFormatOverride {
        std::string typeId;
        std::string format;
    };
    struct Text {
        // "{amount}", "{name}", "{description}" and "{sprite}" are filled by the provider.
        std::string format;
        scene::Ref<ui_kit::TextView> textView;
        std::vector<TextFormatOverride> overrides;

        // The first override for the type, else `format`; `format` for an empty type id.
        const std::string& GetFormatForType(std::string_view typeId) const;
    };
    struct ColorOverride {
        std::string typeId;
        Color color;
    };
    struct Settings {
        // Read afresh at every use.
        reactive_assets::AssetOf<std::shared_ptr<IInventoryItemPresentationProvider>> presentationProvider;
        std::vector<Text> texts;
        // Receive the type's sprite.
        std::vector<scene::Ref<ui::Image>> images;
        std::vector<scene::Ref<ui::Graphic>> primaryColorImages;
        std::vector<scene::Ref<ui::Graphic>> secondaryColorImages;
        std::vector<ColorOverride> primaryColorOverrides;
        std::vector<ColorOverride> secondaryColorOverrides;
    };

    explicit InventoryItemAmountPresenter(Settings settings = {}) : settings_(std::move(settings)) {}
    InventoryItemAmountPresenter(const InventoryItemAmountPresenter&) = delete;
    InventoryItemAmountPresenter& operator=(const InventoryItemAmountPresenter&) = delete;

    // A fixed amount.
    template <StackAmount T>
    void Present(std::string_view typeId, const T& amount) {
        modelSubscriptions_.Clear();
        const auto provider = Provider();
        for (const Text& text : settings_.texts) {
            if (text.textView) text.textView->Set(provider->Present(typeId, text.GetFormatForType(typeId), amount));
        }
        PresentLook(*provider, typeId);
    }
    // An amount that changes: the texts redraw on every value, the sprite and colours are set once.
    template <StackAmount T>
    void Present(std::string_view typeId, const rx::Observable<T>& amounts) {
        modelSubscriptions_.Clear();
        const auto provider = Provider();
        for (const Text& text : settings_.texts) {
            if (!text.textView) continue;
            modelSubscriptions_ += provider->PresentEach(typeId, text.GetFormatForType(typeId), amounts)
                                       .Subscribe([view = text.textView](const std::string& rendered) {
                                           if (view) view->Set(rendered);
                                       });
        }
        PresentLook(*provider, typeId);
    }
    template <StackAmount T>
    void Present(const StackableInventoryItem<T>& stack) {
        Present(stack.TypeId(), stack.Amount());
    }
    // A stack with its amount; a unique item as the int amount 1.
    void Present(const InventoryItem& item);

    // Ends the amount subscriptions and empties every text; sprites and colours stay.
    void Clear();

    // A subscription whose disposal clears this presenter, for a component's model subscriptions.
    rx::Subscription ClearOnDispose() {
        return rx::Subscription([this] { Clear(); });
    }

private:
    std::shared_ptr<IInventoryItemPresentationProvider> Provider() const;
    void PresentLook(const IInventoryItemPresentationProvider& provider, std::string_view typeId);

    Settings settings_;
    rx::SubscriptionBag modelSubscriptions_;
};

}  // namespace px::inventory::presentation

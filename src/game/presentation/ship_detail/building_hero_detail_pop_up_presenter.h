#pragma once

#include <memory>
#include <string_view>

#include "common/big_numbers/big_double.h"
#include "common/ui/text/text_view.h"
#include "common/views/pooled_reactive_asset_reference_components.h"
#include "common/views/reactive_asset_reference_component.h"
#include "core/rx/subscription.h"
#include "engine/scene/ref.h"
#include "game/domain/heroes/building_modifier_hero.h"
#include "game/domain/heroes/building_modifier_hero_collection_controller.h"
#include "game/domain/ships/building_detail_pop_up_presentation_controller.h"
#include "game/presentation/ship_detail/detail_panel_slide.h"

namespace px::presentation::ship_detail {

// The crew tab of the ship pop-up: the selected ship's heroes, commanders first, the crew bonus they give it, and
// the picked hero's panel, which slides in on a pick and out when the pick is dropped. A ship change drops the
// pick and hides the panel at once.
class BuildingHeroDetailPopUpPresenter final
    : public views::ReactiveAssetReferenceComponent<
          std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>> {
public:
    using HeroView = views::ReactiveAssetReferenceComponent<px::heroes::HeroPtr>;
    struct Settings {
        ModelSettings model;
        reactive_assets::AssetOf<std::shared_ptr<px::heroes::IBuildingModifierHeroCollectionController>>
            heroCollectionController;
        std::shared_ptr<px::heroes::BuildingModifierHeroReactiveAsset> selectedHero;
        views::PooledReactiveAssetReferenceComponents<px::heroes::HeroPtr>::Settings heroPresenters;
        scene::Ref<HeroView> heroDetailPresenter;
        // Argument 0: the crew bonus in percent.
        scene::Ref<ui_kit::TextView> crewBonusText;
        DetailPanelSlide::Settings slide;
    };

    explicit BuildingHeroDetailPopUpPresenter(Settings settings)
        : ReactiveAssetReferenceComponent(std::move(settings.model)),
          settings_(std::move(settings)),
          heroes_(settings_.heroPresenters),
          slide_(settings_.slide) {}

    // The unlocked heroes' first modifiers at their levels, in percent: AddToMultiplier counts its value,
    // Multiply its value less 1. Throws std::logic_error "Only Multiply and AddToMultiplier modes are supported for
    // set bonus calculation! {ship}" for an additive mode, std::out_of_range "Invalid modifier mode: {mode} for
    // {ship}" for any other.
    static BigDouble GetCrewBonusMultiplier(const px::heroes::IBuildingModifierHeroCollectionController& heroes,
                                            std::string_view buildingId);

protected:
    void OnComponentCreated() override { slide_.Measure(); }
    void OnModelChanged(
        const std::shared_ptr<px::ships::IBuildingDetailPopUpPresentationController>& controller) override;
    void OnModelChangedToNull() override;

private:
    void OnSelectedBuildingChanged(const std::shared_ptr<px::ships::IBuilding>& ship);

    Settings settings_;
    views::PooledReactiveAssetReferenceComponents<px::heroes::HeroPtr> heroes_;
    DetailPanelSlide slide_;
    rx::SubscriptionBag selectedBuildingSubscriptions_;
};

}  // namespace px::presentation::ship_detail

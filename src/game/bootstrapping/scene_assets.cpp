/*
 * Wires the asset structs together so that features showing the same service hold the same slot,
 * and lists the slots for start-up. The constructor replaces slots in one struct with those of
 * another; All later collects what the features report and drops the repeats. An assignment takes
 * over what the source holds at that moment, so the order of the statements matters: a struct must
 * have its shared slots before it is itself handed to another.
 */
#include "game/bootstrapping/scene_assets.h"

#include <algorithm>

namespace px::game {

SceneAssets::SceneAssets(const presentation::GameSounds& sounds) {
    // The reward pop-ups' slot serves as the common one. This name and flyingIcons below are
    // references to members, so neither source slot may be reassigned further down, or the later
    // features would get a different object from the earlier ones.
    const auto& presentations = rewardPopUps.presentationProvider;
    idlePopUp.presentationProvider = presentations;
    topBar.presentationProvider = presentations;
    shipDetail.presentationProvider = presentations;
    ads.presentationProvider = presentations;

    const auto& flyingIcons = idlePopUp.flyingIcons;
    topBar.flyingIcons = flyingIcons;
    battle.flyingIcons = flyingIcons;
    ads.flyingIcons = flyingIcons;

    shipDetail.inventory = topBar.inventory;
    shipDetail.overlayText = overlays.overlayText;
    shipDetail.detailController = ships.detailPopUpPresentationController;
    shipDetail.popUpLoader = ships.detailPopUp;
    ships.attacks = battle.attacks;

    using presentation::onboarding::OnboardingAnchorIds;
    // Onboarding first receives the ship detail's signal bus. The battle pass takes its bus from
    // onboarding further down, so it ends up on the same one only because this line runs earlier.
    onboarding.signalBus = shipDetail.signalBus;
    onboarding.camera = battle.camera;
    // Here the direction turns: onboarding owns the anchors and the ship detail borrows two of
    // them, looked up by id.
    shipDetail.firstUpgradeButtonAnchor = onboarding.Anchor(OnboardingAnchorIds::FirstUpgradeButton);
    shipDetail.firstUpgradeBuyButtonAnchor = onboarding.Anchor(OnboardingAnchorIds::FirstUpgradeBuyButton);

    navigation.inventory = topBar.inventory;
    navigation.saveData = topBar.saveData;
    navigation.overlayText = overlays.overlayText;

    equipment.inventory = topBar.inventory;
    equipment.presentationProvider = presentations;
    equipment.rewardsPopUp = rewardPopUps.sequential;
    equipment.flyingIcons = flyingIcons;
    equipment.pageSceneController = pages.pageSceneController;
    equipment.craftSound = sounds.Get(presentation::SoundIds::CraftSuccess);
    navigation.equipmentLevels = equipment.levelController;
    explore.inventory = topBar.inventory;
    explore.presentationProvider = presentations;
    explore.flyingIcons = flyingIcons;
    explore.overlayText = overlays.overlayText;
    explore.pageSceneController = pages.pageSceneController;
    // Navigation takes over explore as it stands here, so the shared slots are set first. A slot
    // replaced after this line would reach explore but not navigation.
    navigation.exploration = explore;
    shop.inventory = topBar.inventory;
    shop.saveData = topBar.saveData;
    shop.presentationProvider = presentations;
    shop.flyingIcons = flyingIcons;
    shop.pageSceneController = pages.pageSceneController;
    // The shop has no clock of its own here: it uses the slot that explore holds.
    shop.timeProvider = explore.timeProvider;
    shop.openedEffect = screenEffects.shopOpened;
    // Same rule as for explore: the shop's fields, the opened effect included, are filled in
    // before navigation receives it.
    navigation.shopDot = shop;
    talents.inventory = topBar.inventory;
    talents.presentationProvider = presentations;
    talents.pageSceneController = pages.pageSceneController;
    navigation.talentDot = talents;
    claimableMissions.flyingIcons = flyingIcons;
    claimableMissions.presentationProvider = presentations;
    heroes.ships = shipDetail.ships;
    heroes.inventory = topBar.inventory;
    heroes.presentationProvider = presentations;
    heroes.overlayText = overlays.overlayText;
    heroes.pooledViews = battle.pooledViews;
    // Heroes and navigation depend on each other: heroes needs this slot from navigation, and
    // navigation takes the finished hero assets back a few lines below.
    heroes.collectionPage = navigation.heroes;
    heroes.revealSound = sounds.Get(presentation::SoundIds::HeroReveal);
    // This assignment and the next one have to stay below the last change to heroes, so that the
    // ship detail and navigation see all of its shared slots.
    shipDetail.heroes = heroes;
    navigation.heroAssets = heroes;

    liveOps.popUpSceneController = settings.popUpSceneController;
    liveOps.presentationProvider = presentations;
    liveOps.flyingIcons = flyingIcons;
    battlePass.events = liveOps.events;
    battlePass.flyingIcons = flyingIcons;
    battlePass.rewardsPopUp = rewardPopUps.rewards;
    battlePass.presentationProvider = presentations;
    battlePass.pooledViews = battle.pooledViews;
    // The flows are onboarding's own slot, while the signal bus on the next line is the one
    // onboarding took from the ship detail.
    battlePass.onboardingFlows = onboarding.flows;
    battlePass.signalBus = onboarding.signalBus;

    topBar.arriveSound = sounds.Get(presentation::SoundIds::Arrive);
    presentation::battle::WithGameSounds(battle, sounds);
    presentation::ships::WithGameSounds(ships, sounds);
}

// Slots come in two ways: some are named singly, the others are reported by a function of their
// feature. A new feature has to be added here as well as to the class, or its slots do not reach
// the caller.
std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> SceneAssets::All() const {
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> all = {settings.loader,
                                                                                settings.popUpSceneController,
                                                                                settings.userId,
                                                                                termsOfService,
                                                                                settings.audioController,
                                                                                settings.hapticsEnabledController,
                                                                                overlays.overlayText,
                                                                                overlays.tooltips,
                                                                                rewardPopUps.rewards,
                                                                                rewardPopUps.sequential,
                                                                                rewardPopUps.presentationProvider,
                                                                                idlePopUp.controller,
                                                                                idlePopUp.flyingIcons};
    // Generic because the functions may return different ranges; each element only has to convert
    // to a binding observer pointer.
    const auto add = [&all](const auto& slots) { all.insert(all.end(), slots.begin(), slots.end()); };
    add(presentation::top_bar::ReactiveAssetsOf(topBar));
    add(presentation::damage_statistics::ReactiveAssetsOf(damage));
    add(presentation::battle::BattleBindingObservers(battle));
    add(ships.BindingObservers());
    add(presentation::ship_detail::BindingObservers(shipDetail));
    add(presentation::ads::ReactiveAssetsOf(ads));
    add(presentation::navigation::ReactiveAssetsOf(navigation));
    all.push_back(pages.pageSceneController);
    add(presentation::equipment::ReactiveAssetsOf(equipment));
    add(presentation::explore::ReactiveAssetsOf(explore));
    add(presentation::shop::ReactiveAssetsOf(shop));
    add(presentation::talents::ReactiveAssetsOf(talents));
    add(presentation::claimable_missions::ReactiveAssetsOf(claimableMissions));
    add(presentation::live_ops::ReactiveAssetsOf(liveOps));
    add(presentation::battle_pass::ReactiveAssetsOf(battlePass));
    add(presentation::heroes::BindingObservers(heroes));
    add(presentation::onboarding::ReactiveAssetsOf(onboarding));
    all.push_back(notifications.loader);
    all.push_back(notifications.settings);
    all.push_back(rateApp.controller);
    add(presentation::cloud::ReactiveAssetsOf(cloud));
    add(presentation::screen_effects::ReactiveAssetsOf(screenEffects));

    // Shared slots appear once per feature that shows them.
    std::vector<std::shared_ptr<dependency_injection::IBindingObserver>> unique;
    // Equality of shared pointers means the same object, so A, B, A becomes A, B, while two
    // separate slots of one type both stay. The first occurrence keeps its place, so the order
    // above is preserved.
    for (auto& slot : all) {
        // The search comes before the move, since moving leaves an empty pointer behind in all.
        // That does no harm, as each element is visited once and all is not read again.
        if (std::ranges::find(unique, slot) == unique.end()) unique.push_back(std::move(slot));
    }
    return unique;
}

}  // namespace px::game

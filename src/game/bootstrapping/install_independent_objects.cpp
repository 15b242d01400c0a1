/*
 * Binds the basic services that later install steps take from the container, such as the time
 * provider, the overlay text, the audio and the serializer. It needs little in return: the tick
 * composite and the reactive assets for sounds and screen effects must already be bound. Within
 * the method the audio parts build on each other, so the factory comes first, then the controller,
 * then the sound effects.
 */
#include <stdexcept>

#include "common/action_queues/action_queue.h"
#include "common/action_queues/sequential_action_queue.h"
#include "common/audio/audio_controller.h"
#include "common/audio/audio_source_factory.h"
#include "common/audio/sound_fx.h"
#include "common/haptics/haptics_enabled_controller.h"
#include "common/overlay_text/overlay_text_controller.h"
#include "common/saving/binary_path_serializer.h"
#include "common/signal_bus/signal_bus.h"
#include "common/ticks/composite_tickable.h"
#include "common/time_provider/time_provider.h"
#include "common/tooltips/tooltip_controller.h"
#include "common/ui/screen_effects/screen_effect.h"
#include "common/views/pooled_reactive_asset_reference_components_manager.h"
#include "game/bootstrapping/bootstrap_project.h"

namespace px::game {

namespace {

constexpr int32_t AudioSourcePoolSize = 20;

}  // namespace

void BootstrapProjectInternal::InstallIndependentObjects() {
    Bind<action_queues::IActionQueue>(std::make_shared<action_queues::SequentialActionQueue>());
    Bind<views::IPooledReactiveAssetReferenceComponentsManager>(
        std::make_shared<views::PooledReactiveAssetReferenceComponentsManager>());
    Bind<signal_bus::ISignalBus>(std::make_shared<signal_bus::SignalBus>());
    Bind<overlay_text::IOverlayTextController>(std::make_shared<overlay_text::OverlayTextController>());
    // Energy, idle income, daily rewards and the live event schedules take this provider from the
    // container, so they share the engine's clock and must be installed after this step.
    Bind<time_provider::ITimeProvider>(
        std::make_shared<time_provider::TimeProvider>(settings_.engine.GetClock(), 0.0f));
    Bind<tooltips::ITooltipController>(std::make_shared<tooltips::TooltipController>());
    Bind<haptics::IHapticsEnabledController>(
        std::make_shared<haptics::HapticsEnabledController>(haptics::HapticsEnabledController::Settings{
            .preferences = settings_.preferences, .haptics = settings_.haptics}));

    const auto audioSourceFactory = Bind<audio::AudioSourceFactory>(
        std::make_shared<audio::AudioSourceFactory>(settings_.audio, AudioSourcePoolSize));
    // Playbacks join the tick composite while they play, so they run on the game-speed-scaled time.
    const auto audioController = Bind<audio::IAudioController>(std::make_shared<audio::AudioController>(
        audio::AudioController::Settings{.preferences = settings_.preferences,
                                         .device = settings_.audio,
                                         .audioSourceFactory = audioSourceFactory,
                                         .tickables = Get<ticks::CompositeTickable>(),
                                         .frameTime = &settings_.engine.Time()}));
    // Makes a playable sound effect for the bound sound assets. The lambda captures the local
    // audio controller by reference, so it must not be kept and called after this method has
    // returned.
    BindAllReactiveAssets<audio::SoundFXReactiveAsset, audio::ISoundFX>(
        [&](const std::shared_ptr<audio::SoundFXReactiveAsset>& asset) {
            return asset->ToSoundFX(audioController, settings_.engine.Time(), settings_.engine.GetRandom());
        });
    // The asset itself isn't read here; each call returns a fresh, default-built effect.
    BindAllReactiveAssets<ui_kit::ScreenEffectReactiveAsset, ui_kit::IScreenEffect>(
        [](const std::shared_ptr<ui_kit::ScreenEffectReactiveAsset>&) {
            return std::make_shared<ui_kit::ScreenEffect>();
        });

    // One serializer, under both of its contracts; the composition root loads the save with it. The files of their
    // own (energy, notification settings) take it by its type, which also writes records JSON cannot hold.
    const auto serializer =
        Bind<saving::BinaryPathSerializer>(std::make_shared<saving::BinaryPathSerializer>(settings_.files));
    Bind<saving::IDeserializerFromPath>(serializer);
    Bind<saving::ISerializerToPath>(serializer);

    auto rarities = std::make_shared<EquipmentCraftingItemRaritiesById>();
    for (const crafting_rarities::EquipmentCraftingItemRarity& rarity : settings_.equipmentCraftingItemRarityConfigs) {
        // emplace leaves the map unchanged and reports false when the id is taken, so for the ids
        // "a", "b", "a" the third entry throws. InstallInventory and InstallEquipment hand on the
        // same configured list without such a check, which makes this the place where a duplicate
        // shows up.
        if (!rarities->emplace(rarity.id, rarity).second) {
            throw std::invalid_argument("An item with the same key has already been added. Key: " + rarity.id);
        }
    }
    Bind<EquipmentCraftingItemRaritiesById>(std::move(rarities));
}

}  // namespace px::game

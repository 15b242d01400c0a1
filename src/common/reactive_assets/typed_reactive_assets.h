#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>

#include <glm/vec3.hpp>

#include "common/reactive_assets/reactive_asset.h"
#include "engine/math/rect.h"
#include "engine/particles/particle_system.h"
#include "engine/render/color.h"
#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

namespace px::reactive_assets {

// Ready-made slots for the basic values that scene components share without a feature of their own.
using BoolReactiveAsset = ReactiveAsset<bool>;
using IntReactiveAsset = ReactiveAsset<int32_t>;
using FloatReactiveAsset = ReactiveAsset<float>;
using StringReactiveAsset = ReactiveAsset<std::string>;
using ColorReactiveAsset = ReactiveAsset<Color>;
using Vector2ReactiveAsset = ReactiveAsset<Vec2>;
using Vector3ReactiveAsset = ReactiveAsset<glm::vec3>;
using SceneNodeReactiveAsset = ReactiveAsset<scene::Ref<scene::Node>>;
using ParticleEffectReactiveAsset = ComponentReactiveAsset<particles::ParticleSystem>;
using UiRectReactiveAsset = ComponentReactiveAsset<ui::RectTransform>;
using ScrollViewReactiveAsset = ComponentReactiveAsset<ui::ScrollView>;
// A set of objects shared by identity: setting the same set again tells nobody, whatever it holds by then.
using ObjectHashSetReactiveAsset = ReactiveAsset<std::shared_ptr<std::unordered_set<std::shared_ptr<void>>>>;

}  // namespace px::reactive_assets

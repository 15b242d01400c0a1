/*
 * Flies icons whose positions are computed from their age, not accumulated, so the step size does
 * not change the path to a resting target. Launch creates one shared record per call and an icon
 * for each unit of the count; every icon keeps the record alive. Step ages the icons, places them,
 * removes those that are finished and only then runs handlers, working from local copies. Draw
 * only reads what Step left.
 */
#include "engine/particles/homing_icons.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/log/log.h"

namespace px::particles {
// The base takes its values before settings is moved from; the members after settings_ read the
// stored copy, not the parameter.
HomingIcons::HomingIcons(Settings settings)
    : WorldRenderer(settings.sortingLayer, settings.order),
      settings_(std::move(settings)),
      random_(settings_.seed.value_or(0)),
      seeded_(settings_.seed.has_value()) {}

void HomingIcons::OnCreated() {
    if (seeded_) return;
    random_ = Random(SeedFromRuntime());
    seeded_ = true;
}

void HomingIcons::OnDisabled() {
    icons_.clear();
}

int HomingIcons::Launch(Vec2 from, int count, HomingTarget target, ArrivalHandler onArrival) {
    // The number is used up even when nothing is launched, so numbers stay unique but may skip.
    const int id = ++launches_;
    if (count <= 0) return id;
    auto launch = std::make_shared<Launched>();
    launch->id = id;
    // Read before target is moved away. TargetOf needs it later to tell a fixed point from a node
    // that has since been destroyed.
    launch->followsNode = static_cast<bool>(target.node);
    launch->target = std::move(target);
    launch->remaining = count;
    launch->onArrival = std::move(onArrival);
    launch->lastTarget = TargetOf(*launch).value_or(from);
    const Vec2 toTarget = launch->lastTarget - from;
    // A target right at the source gives no direction, so the burst is then centred on the x axis.
    const float towards = glm::dot(toTarget, toTarget) > 0 ? std::atan2(toTarget.y, toTarget.x) : 0.0f;
    for (int i = 0; i < count; ++i) {
        // With the target straight to the right (0) and an arc of 1, the angles run from -0.5 to
        // 0.5.
        const float angle = towards + random_.Range(-settings_.burstArc / 2, settings_.burstArc / 2);
        // Members are initialised in order, so a fixed seed draws angle, speed and flight time in
        // the same sequence. The floor on the flight time keeps Place from dividing by zero.
        Icon icon{.launch = launch,
                  .index = i,
                  .from = from,
                  .direction = {std::cos(angle), std::sin(angle)},
                  .speed = settings_.burstSpeed.Sample(random_),
                  .flightSeconds = std::max(settings_.flightSeconds.Sample(random_), 1e-3f),
                  .position = from};
        icons_.push_back(icon);
    }
    return id;
}

std::optional<Vec2> HomingIcons::TargetOf(Launched& launch) {
    if (!launch.followsNode) return launch.target.point;
    scene::Node* node = launch.target.node.Get();
    if (!node) return std::nullopt;
    // The offset is added in world axes; it does not turn or scale with the node.
    return node->WorldPosition() + launch.target.point;
}

void HomingIcons::Place(Icon& icon, Vec2 target) const {
    const float burst = std::max(settings_.burstSeconds, 0.0f);
    const float reach = icon.speed * burst;
    // A burst of no length never enters this branch, so the division by it is not reached.
    if (icon.age < burst) {
        const float t = icon.age / burst;
        icon.position = icon.from + icon.direction * reach * animation::Evaluate(animation::Ease::OutQuad, t);
        return;
    }
    // The second leg starts where the burst ends: speed 4 over 0.3 seconds puts it 1.2 units out.
    const Vec2 start = icon.from + icon.direction * reach;
    const float u = std::clamp((icon.age - burst) / icon.flightSeconds, 0.0f, 1.0f);
    const float s = animation::Evaluate(settings_.homingEase, u);
    // The control point lies on the burst's heading, so the curve leaves without a kink. From (0,
    // 0) heading (0, 1) to a target at (4, 0), a bend of 0.25 puts it at (0, 1), and s = 0.5 gives
    // (1, 0.5). At s = 1 only the target's term is left.
    const Vec2 control = start + icon.direction * glm::length(target - start) * settings_.bend;
    const float r = 1 - s;
    icon.position = r * r * start + 2 * r * s * control + s * s * target;
}

void HomingIcons::Step(float deltaTime) {
    // A bad delta counts as no time instead of returning, so icons whose node is gone still end in
    // this step.
    if (!std::isfinite(deltaTime) || deltaTime < 0) deltaTime = 0;
    ended_.clear();
    endedLaunches_.clear();
    std::erase_if(icons_, [&](Icon& icon) {
        Launched& launch = *icon.launch;
        const std::optional<Vec2> target = TargetOf(launch);
        icon.age += deltaTime;
        const bool arrived = target && icon.age >= std::max(settings_.burstSeconds, 0.0f) + icon.flightSeconds;
        if (target) {
            launch.lastTarget = *target;
            Place(icon, *target);
        }
        if (target && !arrived) return false;
        // Counted down icon by icon: if two of three arrive in one step, they report 2 and then 1.
        --launch.remaining;
        ended_.push_back({launch.id, icon.index, launch.remaining, target.has_value()});
        // Kept in step with ended_, index for index. It holds the launch, and so its handler,
        // after the last icon is erased.
        endedLaunches_.push_back(icon.launch);
        return true;
    });
    // Reported once the list is whole again: a handler may launch more, or destroy this component's node.
    const std::vector<IconArrival> ended = std::move(ended_);
    const std::vector<std::shared_ptr<Launched>> launches = std::move(endedLaunches_);
    // The locals survive the component's destruction, but arrivals_ does not, so this is checked
    // before it is used and again before the next round, also after a handler that threw.
    const auto lifetime = Lifetime();
    for (size_t i = 0; i < ended.size(); ++i) {
        try {
            if (launches[i]->onArrival) launches[i]->onArrival(ended[i]);
            if (lifetime.expired()) return;
            arrivals_.OnNext(ended[i]);
        } catch (...) {
            // A throwing handler costs only its own icon's report; the loop goes on with the next
            // one.
            log::CurrentException("Homing icon arrival handler");
        }
        if (lifetime.expired()) return;
    }
}

void HomingIcons::Simulate(const app::FrameTime& time) {
    Step(settings_.unscaledTime ? time.unscaledDelta : time.delta);
}

std::vector<Vec2> HomingIcons::Positions() const {
    std::vector<Vec2> positions;
    positions.reserve(icons_.size());
    for (const Icon& icon : icons_) positions.push_back(icon.position);
    return positions;
}

void HomingIcons::Draw(const world::WorldDrawContext& context) {
    if (icons_.empty()) return;
    const Vec2 size = settings_.iconSize * context.pixelsPerUnit;
    const std::optional<render::SpriteFrame> image = context.FindSprite(settings_.sprite, std::max(size.x, size.y));
    if (!image) return;
    const Color32 color = settings_.color.ToColor32();
    // The floor only avoids a division by zero when there is no burst; icons then reach full size
    // after a millisecond.
    const float burst = std::max(settings_.burstSeconds, 1e-3f);
    for (const Icon& icon : icons_) {
        // Icons pop from two thirds of their size to their full size as they burst out.
        const float grow = 2.0f / 3.0f + std::min(icon.age / burst, 1.0f) / 3.0f;
        const Vec2 half = size * grow / 2.0f;
        const Vec2 centre(context.toScreen * glm::vec3(icon.position, 1));
        context.list.AddRect(image->region.texture, settings_.blend,
                             {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}, image->region.uv, color);
    }
}

}  // namespace px::particles

// battle-check: plays the game screen for a while, tapping the target, and measures from what is drawn whether the
// crystal stays readable: how much of it effects and numbers cover, how many floating numbers show at once and how
// many of them lie on one another, how wide the crystal is on the screen, and how often a pool ran dry. Samples taken
// while a pop-up or the tutorial's dialogue dims the game screen on purpose are counted apart.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ranges>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/onboarding/onboarding_dialogue_controller.h"
#include "common/scene_management/pop_up_scene_controller.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/inspection.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera_2d.h"
#include "engine/world/sprite_renderer.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/kit/theme.h"
#include "game/presentation/battle/floating_text.h"
#include "game/presentation/battle/hit_presenters.h"
#include "game/presentation/battle/weakspot_presenters.h"
#include "session.h"

namespace px::playtest {

namespace {

constexpr std::string_view GameScene = "s_Game";
// A player taps about three times a second; the screen is sampled four times a second and drawn again for the
// coverage twice a second.
constexpr int TapEveryFrames = 20;
constexpr int SampleEveryFrames = 15;
constexpr int CoverageEveryFrames = 30;
// A text fainter than this is gone for the eye.
constexpr float SeenAlpha = 0.1f;
// A pixel whose colour moved by more than a quarter of the range in any channel is hidden; one that the crystal
// changes by less than this is not the crystal's.
constexpr int CoveredChannelDelta = 64;
constexpr int CrystalChannelDelta = 24;
// The worst sample's coverers named in the answer.
constexpr size_t MaxCoversTold = 5;

int ChannelDelta(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// The part of a frame's list drawn before index `end`, batch by batch.
render::DrawList Prefix(const render::DrawList& list, uint32_t end) {
    render::DrawList prefix;
    const auto indices = list.Indices();
    std::vector<uint32_t> local;
    for (const render::DrawBatch& batch : list.Batches()) {
        if (batch.firstIndex >= end) break;
        const uint32_t count = std::min(batch.indexCount, end - batch.firstIndex);
        const auto part = indices.subspan(batch.firstIndex, count);
        if (part.empty()) continue;
        const auto [low, high] = std::ranges::minmax(part);
        local.assign(part.begin(), part.end());
        for (uint32_t& index : local) index -= low;
        prefix.SetClip(batch.clip);
        prefix.AddTriangles(batch.texture, batch.blend, list.Vertices().subspan(low, high - low + 1), local);
    }
    return prefix;
}

// Where the crystal's quad lies in the list: its first index and the index after it; empty when it was not drawn.
std::optional<std::pair<uint32_t, uint32_t>> FindQuad(const render::DrawList& list,
                                                      const std::array<Vec2, 4>& corners) {
    const auto vertices = list.Vertices();
    const auto near = [](Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.75f && std::abs(a.y - b.y) < 0.75f; };
    for (size_t v = 0; v + 3 < vertices.size(); ++v) {
        bool same = true;
        for (size_t c = 0; c < 4 && same; ++c) same = near(vertices[v + c].position, corners[c]);
        if (!same) continue;
        const auto indices = list.Indices();
        const auto first = std::ranges::find(indices, static_cast<uint32_t>(v));
        if (first == indices.end()) return std::nullopt;
        const auto begin = static_cast<uint32_t>(first - indices.begin());
        return std::pair{begin, begin + 6};
    }
    return std::nullopt;
}

// Art drawn after the crystal that covered a share of it, named after its sprite ("text/other" for glyphs and other art
// that is no sprite, "shapes" for untextured ones), with "+" for art blended additively.
struct Cover {
    std::string what;
    double share = 0;
};

// The art of the triangle that starts at `first` in the list.
std::string ArtOf(const render::DrawList& list, const render::DrawBatch& batch, uint32_t first,
                  const render::SpriteCache& sprites) {
    const auto additive = [&](std::string name) {
        return batch.blend == render::BlendMode::Additive ? name + "+" : name;
    };
    if (batch.texture == render::WhiteTexture) return additive("shapes");
    Vec2 uv{0, 0};
    for (uint32_t i = 0; i < 3; ++i) uv += list.Vertices()[list.Indices()[first + i]].uv / 3.0f;
    const std::optional<std::string_view> name = sprites.NameAt(batch.texture, uv);
    return additive(name ? std::string(*name) : "text/other");
}

// Who covered the crystal's pixels at one sample: the list after the crystal's quad is cut into runs of one art, and
// each covered pixel goes to the run after which it first moved by more than the covered delta. Costs a drawing per
// run, so it is done only for the worst samples.
template <typename Draw, typename Pixels>
std::vector<Cover> Attribute(const render::DrawList& list, uint32_t from, const render::SpriteCache& sprites,
                             const render::Image& alone, const Pixels& coveredPixels, int crystalPixels,
                             const Draw& draw) {
    std::vector<std::pair<uint32_t, std::string>> runs;  // the index after each run, and its art
    for (const render::DrawBatch& batch : list.Batches()) {
        const uint32_t end = batch.firstIndex + batch.indexCount;
        for (uint32_t first = std::max(batch.firstIndex, from); first + 3 <= end; first += 3) {
            std::string art = ArtOf(list, batch, first, sprites);
            if (!runs.empty() && runs.back().second == art) {
                runs.back().first = first + 3;
            } else {
                runs.emplace_back(first + 3, std::move(art));
            }
        }
    }
    std::vector<std::optional<size_t>> by(coveredPixels.size());
    std::vector<int> counts(runs.size());
    size_t left = coveredPixels.size();
    for (size_t run = 0; run < runs.size() && left > 0; ++run) {
        const std::optional<render::Image> drawn = draw(Prefix(list, runs[run].first));
        if (!drawn) break;
        for (size_t p = 0; p < coveredPixels.size(); ++p) {
            if (by[p]) continue;
            const auto [x, y] = coveredPixels[p];
            if (ChannelDelta(alone.At(x, y), drawn->At(x, y)) <= CoveredChannelDelta) continue;
            by[p] = run;
            ++counts[run];
            --left;
        }
    }
    std::vector<Cover> covers;
    for (size_t run = 0; run < runs.size(); ++run) {
        if (counts[run] == 0) continue;
        const auto same = std::ranges::find(covers, runs[run].second, &Cover::what);
        Cover& cover = same != covers.end() ? *same : covers.emplace_back(Cover{runs[run].second});
        cover.share += static_cast<double>(counts[run]) / crystalPixels;
    }
    std::ranges::sort(covers, std::greater{}, &Cover::share);
    return covers;
}

bool Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

}  // namespace

nlohmann::ordered_json Session::Execute(const BattleCheck& command) {
    if (std::string stuck = LeaveToMainScreen(); !stuck.empty()) return Failure(stuck);
    scene::Scene* game = nullptr;
    for (scene::Scene* scene : engine_->Scenes().LoadedScenes())
        if (scene->Name() == GameScene) game = scene;
    if (!game) return Failure("the game screen is not loaded");
    scene::Node* crystalNode = game->FindNode("Crystal");
    const world::SpriteRenderer* crystal = crystalNode ? crystalNode->Get<world::SpriteRenderer>() : nullptr;
    const world::Camera2D* camera = game->Find<world::Camera2D>();
    if (!crystal || !camera) return Failure("the game screen has no crystal or no camera");
    const std::vector<presentation::battle::FloatingTextPresenter*> texts =
        game->FindAll<presentation::battle::FloatingTextPresenter>();
    const std::vector<presentation::battle::WeakspotPresenter*> markers =
        game->FindAll<presentation::battle::WeakspotPresenter>();
    const std::vector<presentation::battle::HitEffect*> explosions = game->FindAll<presentation::battle::HitEffect>();

    const auto& container = game_->Runner().GetContainer();
    const auto popUps = container->Get<scene_management::PopUpSceneController>();
    const auto dialogue = container->Get<onboarding::IOnboardingDialogueController>();
    const auto anomalies = container->Get<anomalies::IWeakspotController>();
    // A pop-up or a tutorial line dims the whole game screen on purpose: that is no effect or number over the crystal.
    const auto dimmed = [&] {
        const std::optional<std::string>& line = dialogue->CurrentDialogueText().Value();
        return !popUps->IsEmpty() || (line && !line->empty());
    };

    double coveredMax = 0;
    double coveredSum = 0;
    int coverageSamples = 0;
    int dimmedSamples = 0;
    double worstAt = 0;
    std::vector<Cover> worstCovers;
    std::vector<std::pair<int, int>> coveredPixels;
    int numbersMax = 0;
    int overlapsMax = 0;
    // What the pools are sized for: the anomalies alive, the markers over them and the explosions playing.
    size_t anomaliesMax = 0;
    int markersMax = 0;
    int explosionsMax = 0;
    double widthMin = 1;
    std::vector<Rect> seen;
    const int frames = static_cast<int>(std::lround(command.seconds * FramesPerSecond));
    for (int frame = 1; frame <= frames && !engine_->HasQuit(); ++frame) {
        if (frame % TapEveryFrames == 0) {
            const ui::TapTarget target = ui::FindTapTarget(game_->Ui(), "Target");
            if (target.status != ui::TapStatus::Absent) TapAt(target.point);
        }
        Frame();
        if (frame % SampleEveryFrames != 0) continue;

        seen.clear();
        for (presentation::battle::FloatingTextPresenter* text : texts) {
            scene::Node& node = text->GetNode();
            const ui::CanvasGroup* group = node.Get<ui::CanvasGroup>();
            if (!text->IsFlying() || !node.ActiveInHierarchy() || (group && group->Alpha() < SeenAlpha)) continue;
            ui::Label* label = node.GetInChildren<ui::Label>();
            const ui::RectTransform* rect = label ? ui::RectOf(label->GetNode()) : nullptr;
            const std::optional<Rect> pixels = rect ? rect->PixelRect() : std::nullopt;
            if (!pixels || rect->Size().x <= 0) continue;
            const std::optional<Vec2> size = label->PreferredSize(rect->Size(), game_->Ui());
            if (!size) continue;
            const float perUnit = pixels->width / rect->Size().x;
            const Vec2 drawn = *size * perUnit;
            const Vec2 centre{pixels->x + pixels->width / 2, pixels->y + pixels->height / 2};
            seen.push_back({centre.x - drawn.x / 2, centre.y - drawn.y / 2, drawn.x, drawn.y});
        }
        int overlaps = 0;
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t j = i + 1; j < seen.size(); ++j) overlaps += Overlap(seen[i], seen[j]) ? 1 : 0;
        numbersMax = std::max(numbersMax, static_cast<int>(seen.size()));
        overlapsMax = std::max(overlapsMax, overlaps);
        anomaliesMax = std::max(anomaliesMax, anomalies->ActiveWeakspots().Count());
        markersMax = std::max(markersMax, static_cast<int>(std::ranges::count_if(markers, [](const auto* marker) {
                                  return marker->Current().has_value();
                              })));
        explosionsMax = std::max(
            explosionsMax, static_cast<int>(std::ranges::count_if(
                               explosions, [](const auto* effect) { return effect->GetNode().ActiveInHierarchy(); })));

        const glm::mat3 world = crystalNode->WorldMatrix();
        const Vec2 half = crystal->Size() * 0.5f;
        const auto screen = [&](Vec2 local) { return camera->WorldToScreen(Vec2(world * glm::vec3(local, 1))); };
        const std::array<Vec2, 4> corners{screen({-half.x, half.y}), screen(half), screen({half.x, -half.y}),
                                          screen(-half)};
        // The crystal's own squash and grow-in are left out: its place on the screen is its parent's scale.
        const float ownScale = std::max(crystalNode->LocalScale().x, 1e-3f);
        widthMin =
            std::min(widthMin, static_cast<double>(glm::length(corners[1] - corners[0]) / ownScale / windowSize_.x));

        if (frame % CoverageEveryFrames != 0) continue;
        if (dimmed()) {
            ++dimmedSamples;
            continue;
        }
        render::Graphics& graphics = game_->Graphics();
        const render::DrawList& list = graphics.List();
        const auto quad = FindQuad(list, corners);
        if (!quad) continue;
        const Color clear = kit::theme::SpaceTop;
        render::RenderDevice& device = graphics.Device();
        const auto draw = [&](const render::DrawList& each) -> std::optional<render::Image> {
            device.Draw(each, clear);
            return device.ReadPixels();
        };
        const std::optional<render::Image> before = draw(Prefix(list, quad->first));
        const std::optional<render::Image> alone = draw(Prefix(list, quad->second));
        const std::optional<render::Image> full = draw(list);
        if (!before || !alone || !full) return Failure("the renderer cannot read back its frame");
        Vec2 low = corners[0];
        Vec2 high = corners[0];
        for (Vec2 corner : corners) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const int x0 = std::clamp(static_cast<int>(low.x), 0, full->width);
        const int x1 = std::clamp(static_cast<int>(std::ceil(high.x)), 0, full->width);
        const int y0 = std::clamp(static_cast<int>(low.y), 0, full->height);
        const int y1 = std::clamp(static_cast<int>(std::ceil(high.y)), 0, full->height);
        int crystalPixels = 0;
        coveredPixels.clear();
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (ChannelDelta(before->At(x, y), alone->At(x, y)) < CrystalChannelDelta) continue;
                ++crystalPixels;
                if (ChannelDelta(alone->At(x, y), full->At(x, y)) > CoveredChannelDelta)
                    coveredPixels.emplace_back(x, y);
            }
        }
        if (crystalPixels == 0) continue;
        const double share = static_cast<double>(coveredPixels.size()) / crystalPixels;
        if (share > coveredMax) {
            worstAt = frame / FramesPerSecond;
            worstCovers = Attribute(list, quad->second, graphics.Sprites(), *alone, coveredPixels, crystalPixels, draw);
        }
        coveredMax = std::max(coveredMax, share);
        coveredSum += share;
        ++coverageSamples;
    }

    nlohmann::ordered_json answer = {{"ok", true}};
    answer["coveredMax"] = std::round(coveredMax * 1000) / 1000;
    answer["coveredMean"] = coverageSamples ? std::round(coveredSum / coverageSamples * 1000) / 1000 : 0.0;
    // The worst sample's second and what covered the crystal then, the largest first.
    answer["coveredAt"] = std::round(worstAt * 10) / 10;
    nlohmann::ordered_json by = nlohmann::ordered_json::object();
    for (const Cover& cover : worstCovers | std::views::take(MaxCoversTold))
        by[cover.what] = std::round(cover.share * 1000) / 1000;
    answer["coveredBy"] = std::move(by);
    answer["dimmedSamples"] = dimmedSamples;
    answer["numbersMax"] = numbersMax;
    answer["overlapsMax"] = overlapsMax;
    answer["crystalWidthMin"] = std::round(widthMin * 1000) / 1000;
    answer["anomaliesMax"] = anomaliesMax;
    answer["markersMax"] = markersMax;
    answer["explosionsMax"] = explosionsMax;
    // Since the game started: a pool that runs dry at start-up counts too.
    answer["poolWarnings"] = poolWarnings_ ? poolWarnings_() : 0;
    // One a delivery of the anomalies while more are alive than markers: told, not a breach.
    answer["markerWarnings"] = markerWarnings_ ? markerWarnings_() : 0;
    std::vector<std::string> breaches;
    if (coveredMax > command.limits.covered) breaches.push_back(fmt::format("covered {:.3f}", coveredMax));
    if (numbersMax > command.limits.numbers) breaches.push_back(fmt::format("{} numbers at once", numbersMax));
    if (overlapsMax > 0) breaches.push_back(fmt::format("{} overlapping pairs", overlapsMax));
    if (widthMin < command.limits.crystalWidth) breaches.push_back(fmt::format("crystal width {:.3f}", widthMin));
    if (answer["poolWarnings"].get<int>() > 0) breaches.push_back("pool warnings");
    if (command.enforce && !breaches.empty()) {
        answer["ok"] = false;
        answer["error"] = fmt::format("the battle breaks its goal: {}", fmt::join(breaches, ", "));
    }
    return answer;
}

}  // namespace px::playtest

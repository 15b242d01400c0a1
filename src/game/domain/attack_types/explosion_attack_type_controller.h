#pragma once

#include <memory>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "common/processing_pipelines/processing_pipeline_stat.h"
#include "core/rx/subscription.h"
#include "engine/math/rect.h"
#include "game/domain/anomalies/weakspot_controller.h"
#include "game/domain/attack_types/derived_stat_value.h"
#include "game/domain/attacks/attacks_controller.h"

namespace px::attack_types {

// An arriving explosion may copy the active anomaly nearest to where it lands, within a radius.
class ExplosionAttackTypeController final : public initializables::IInitializable,
                                            public dependency_injection::IDisposable {
public:
    using FloatStat = std::shared_ptr<processing_pipelines::ProcessingPipelineStat<float>>;

    // The copy lands this far at most from the original, on each axis.
    static constexpr Vec2 DuplicatedWeakspotOffsetRange{0.5f, 0.5f};

    ExplosionAttackTypeController(std::shared_ptr<anomalies::IWeakspotController> weakspots,
                                  std::shared_ptr<attacks::IAttacksController> attacks, FloatStat duplicationChance,
                                  FloatStat duplicationRadius);

    void Initialize() override;
    void Dispose() override;

private:
    void OnHit(attacks::AttackBatch batch);

    std::shared_ptr<anomalies::IWeakspotController> weakspots_;
    std::shared_ptr<attacks::IAttacksController> attacks_;
    DerivedStatValue<float, float> duplicationChance_;
    DerivedStatValue<float, float> duplicationRadius_;
    rx::Subscription hits_;
};

}  // namespace px::attack_types

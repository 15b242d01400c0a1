#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "common/dependency_injection/disposable.h"
#include "common/initializables/initializable.h"
#include "core/tasks/scope.h"
#include "core/tasks/task.h"
#include "engine/audio/audio_device.h"

namespace px::audio {

// The pool of the device's audio sources, so that a sound effect borrows a voice instead of making one. A source
// handed out keeps whatever settings its last user gave it; the borrower sets all it needs.
//
// Main thread only; the warm-up runs on the frame loop and ends with the pool.
class AudioSourceFactory final : public dependency_injection::IDisposable, public initializables::IInitializable {
public:
    static constexpr int32_t DefaultSize = 20;
    static constexpr int32_t WarmUpFrames = 5;

    explicit AudioSourceFactory(std::shared_ptr<AudioDevice> device, int32_t defaultSize = DefaultSize);

    // A spare source, or a new one when none is waiting.
    std::unique_ptr<AudioSource> Create();
    // Stops the source and keeps it for the next Create.
    void ReturnAudioSourceToPool(std::unique_ptr<AudioSource> source);

    // Sources made in the pool's life; never decreases.
    int32_t Amount() const { return amount_; }
    bool HasPooledInstances() const { return !pool_.empty(); }

    // Fills the spares up to the default size over WarmUpFrames frames, the first batch at once.
    void Initialize() override;
    // Drops the spares and stops the warm-up; sources still lent out stay with their borrowers.
    void Dispose() override;

private:
    tasks::Task<> WarmUp();

    std::shared_ptr<AudioDevice> device_;
    int32_t defaultSize_;
    int32_t amount_ = 0;
    std::vector<std::unique_ptr<AudioSource>> pool_;
    tasks::Scope scope_;
};

}  // namespace px::audio

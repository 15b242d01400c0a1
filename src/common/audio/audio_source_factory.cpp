/*
 * Lends sources by handing over their unique_ptr, the last one returned going out first. amount_
 * grows only where the device makes a source, in Create on an empty pool and in WarmUp.
 */
#include "common/audio/audio_source_factory.h"

#include <algorithm>
#include <utility>

#include "core/tasks/scheduler.h"

namespace px::audio {

AudioSourceFactory::AudioSourceFactory(std::shared_ptr<AudioDevice> device, int32_t defaultSize)
    : device_(std::move(device)), defaultSize_(std::max(defaultSize, 0)) {}

std::unique_ptr<AudioSource> AudioSourceFactory::Create() {
    if (pool_.empty()) {
        ++amount_;
        return device_->CreateSource();
    }
    std::unique_ptr<AudioSource> source = std::move(pool_.back());
    pool_.pop_back();
    return source;
}

void AudioSourceFactory::ReturnAudioSourceToPool(std::unique_ptr<AudioSource> source) {
    if (!source) return;
    source->Stop();
    pool_.push_back(std::move(source));
}

void AudioSourceFactory::Initialize() {
    scope_.Start(&AudioSourceFactory::WarmUp, this).Forget();
}

void AudioSourceFactory::Dispose() {
    scope_.Cancel();
    pool_.clear();
}

tasks::Task<> AudioSourceFactory::WarmUp() {
    // The default 20 gives 4 a frame; a size of 3 would give 0 and never fill the pool, so at
    // least 1 is made.
    const int32_t perFrame = std::max(defaultSize_ / WarmUpFrames, 1);
    // Counts the spares, not amount_, so sources borrowed during the warm-up are replaced.
    while (std::cmp_less(pool_.size(), defaultSize_)) {
        const int32_t batch = std::min(perFrame, defaultSize_ - static_cast<int32_t>(pool_.size()));
        for (int32_t i = 0; i < batch; ++i) {
            ++amount_;
            pool_.push_back(device_->CreateSource());
        }
        co_await tasks::NextFrame();
    }
}

}  // namespace px::audio

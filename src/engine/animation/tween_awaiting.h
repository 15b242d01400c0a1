#pragma once

#include "core/tasks/task.h"
#include "engine/animation/tween.h"

namespace px::animation {

// A task that ends with the tween: normally when it completes (by time or by Complete), cancelled when it is
// stopped, killed, outlived by its target or by its runner. A tween that has already ended gives a finished task.
//   co_await WhenEnded(runner.Play(fade));
tasks::Task<> WhenEnded(const Tween& tween);

}  // namespace px::animation

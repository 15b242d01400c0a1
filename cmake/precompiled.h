#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

// The project's own headers that most files include: streams, tasks, times and the log. Only core ones, which
// every layer may see.
#include "core/collections/insertion_ordered_map.h"
#include "core/log/log.h"
#include "core/rx/property.h"
#include "core/rx/subject.h"
#include "core/tasks/completion_source.h"
#include "core/tasks/scheduler.h"
#include "core/time/date_time.h"

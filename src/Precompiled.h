// Compiled once and given to every source file, alone to those that EnginePrecompiled.h cannot be
// given to (see cmake/Toolchain.cmake). Files still include what they use. No header here may
// describe a type.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Application.h"
#include "engine/scene/Template.h"
#include "engine/tasks/Observable.h"
#include "engine/tasks/Worker.h"
#include "engine/tween/Tweens.h"

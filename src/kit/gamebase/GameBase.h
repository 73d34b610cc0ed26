// The small engine layer of the shapes and vehicle games, under the names each game knows it by.
#pragma once

#include "kit/gamebase/ArrayEnumerator.h"
#include "kit/gamebase/AssetBundleManager.h"
#include "kit/gamebase/AssetLists.h"
#include "kit/gamebase/Blocks.h"
#include "kit/gamebase/DistinctEvent.h"
#include "kit/gamebase/Downloads.h"
#include "kit/gamebase/Files.h"
#include "kit/gamebase/IoC.h"
#include "kit/gamebase/Localization.h"
#include "kit/gamebase/RangeI.h"
#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/RoutineManager.h"
#include "kit/gamebase/SceneObjectEx.h"
#include "kit/gamebase/StoredLists.h"
#include "kit/gamebase/Utils.h"

namespace Shapes {
namespace Engine = ::GameBase;
}
namespace Vehicles {
namespace Engine = ::GameBase;
}

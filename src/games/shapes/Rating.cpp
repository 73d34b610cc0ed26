#include "games/shapes/Rating.h"

namespace Shapes {

bool UpdateRatingStatistic(StatisticManager* statistics, const RatingManager* rating, bool online) {
  if (!statistics || !rating || rating->WasRatingRequested || !online) return false;
  int32_t starts = statistics->GetValue(StatisticKey::Start);
  if (statistics->GetValue(StatisticKey::Rate) != 0 || !statistics->IsMiniGameWasRun ||
      starts < 3 || statistics->IsShowedRate) {
    return false;
  }
  StatisticKey milestone = StatisticKey::ThirdRating;
  if (statistics->GetValue(StatisticKey::ThirdRating) != 0) {
    if (starts < 8) return false;
    milestone = StatisticKey::EightRating;
    if (statistics->GetValue(StatisticKey::EightRating) != 0) {
      if (starts < 16 || statistics->GetValue(StatisticKey::SixteenRating) != 0) return false;
      milestone = StatisticKey::SixteenRating;
    }
  }
  statistics->IncValue(milestone);
  statistics->Save();
  return true;
}

}  // namespace Shapes

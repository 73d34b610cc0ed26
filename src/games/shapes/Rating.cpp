/*
 * Opens the store page for a rating and decides at which start to ask for one. Both review
 * requests go through CountAndOpen, which waits for the connection check and then counts the
 * rating. UpdateRatingStatistic reads that same count and refuses once it is nonzero.
 */
#include "games/shapes/Rating.h"

#include "core/connectivity/InternetChecker.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Application.h"

namespace Shapes {

void RatingManager::RequestReviewSystem() { CountAndOpen(&RatingManager::RequestReviewSystemRaw); }

void RatingManager::RequestReview() { CountAndOpen(&RatingManager::GoToStore); }

void RatingManager::CountAndOpen(bool (RatingManager::*open)()) {
  auto checker = VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance();
  if (!checker) return;
  checker->CheckConnection({this, [this, open](bool online) {
                              if (!online) return;
                              // Counted and saved before the page opens, so the rating is already
                              // stored when the link is followed.
                              if (_statisticManager) {
                                _statisticManager->IncValue(StatisticKey::Rate);
                                _statisticManager->Save();
                              }
                              (this->*open)();
                            }});
}

bool RatingManager::RequestReviewSystemRaw() {
  Links::Open(StoreLink());
  return true;
}

std::string RatingManager::StoreLink() const {
  // Without a config the link is built from the app's own identifier and carries no language.
  if (!_config) return "market://details?id=" + Application::Launch().identifier;
  return Config::AddressOf(_config->AndroidStoreUrl) +
         "?lang=" + Localization::CurrentLanguageCode();
}

bool RatingManager::GoToStore() {
  std::string link = StoreLink();
  if (link.empty()) return false;
  Links::Open(link);
  return true;
}

bool UpdateRatingStatistic(StatisticManager* statistics, const RatingManager* rating, bool online) {
  if (!statistics || !rating || rating->WasRatingRequested() || !online) return false;
  int32_t starts = statistics->GetValue(StatisticKey::Start);
  if (statistics->GetValue(StatisticKey::Rate) != 0 || !statistics->IsMiniGameWasRun ||
      starts < 3 || statistics->IsShowedRate) {
    return false;
  }
  // Milestones are marked strictly in order, one per call. With 9 starts and nothing marked, this
  // call marks ThirdRating; a later call that passes the checks above finds it set, sees 9 >= 8
  // and marks EightRating. After that nothing is marked before start 16.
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

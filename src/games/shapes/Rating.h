// When the shapes game may ask a family to rate the app: once at its third, eighth and sixteenth
// start, after a game was played, while online, and never again once a rating was counted.
#pragma once

#include "games/shapes/Config.h"
#include "games/shapes/Statistics.h"

namespace Shapes {

class RatingManager : public Owner {
 public:
  RatingManager(StatisticManager* statistics = nullptr, const Config* config = nullptr)
      : _statisticManager(statistics), _config(config) {}

  // Set while the rating popup has been shown in this run of the app.
  bool WasRatingRequested() const { return _wasRatingRequested; }
  void SetWasRatingRequested(bool requested) { _wasRatingRequested = requested; }

  void Expose() { _wasRatingRequested = false; }
  void Dispose() {}

  // Online, count the rating and open the store page; offline, nothing. The first opens the page
  // the system's own way, the second the configured store address.
  void RequestReviewSystem();
  void RequestReview();
  bool RequestReviewSystemRaw();
  // The store page in the app's language.
  std::string StoreLink() const;
  bool GoToStore();

 private:
  StatisticManager* _statisticManager;
  const Config* _config;
  // Once online: counts the rating, saves, and opens the page.
  void CountAndOpen(bool (RatingManager::*open)());

  bool _wasRatingRequested = false;
};

// Marks the next milestone that the start count has reached, saves, and answers whether one was
// marked. Run each time the game's menu shows.
bool UpdateRatingStatistic(StatisticManager* statistics, const RatingManager* rating, bool online);

}  // namespace Shapes

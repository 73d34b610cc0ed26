// What an attribution lookup and the maker's landing page say of the link that brought the app.
// The keys are theirs, as they send them.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace VezodOdod::DeepLink::Data {

// The maker's landing payload.
struct VelmoData {
  std::string pid, c, medium, content, term, v, uuid, ppid, landing_name, type, Vjwt;

  ENGINE_RECORD(VelmoData,
                Fields(pid, c, medium, content, term, v, uuid, ppid, landing_name, type, Vjwt));
};

struct ClickEventData {
  std::string link, deep_link_value, af_ios_store_cpp;

  ENGINE_RECORD(ClickEventData, Fields(link, deep_link_value, af_ios_store_cpp));
};

// The fields of any kind are kept as they came.
struct DeepLinkData {
  Json af_sub1, af_sub2, af_sub3, af_sub4, af_sub5;
  Json click_http_referrer;
  ClickEventData click_event;
  std::string deep_link_value, campaign;
  Json match_type;
  std::string media_source;
  Json campaign_id;
  bool is_deferred = false;

  ENGINE_RECORD(DeepLinkData, Fields(af_sub1, af_sub2, af_sub3, af_sub4, af_sub5,
                                     click_http_referrer, click_event, deep_link_value, campaign,
                                     match_type, media_source, campaign_id, is_deferred));
};

// The result of an attribution lookup of a deep link.
struct AttributionData {
  DeepLinkData deepLink;
  int status = 0;
  int error = 0;

  ENGINE_RECORD(AttributionData, Fields(deepLink, status, error));
};

}  // namespace VezodOdod::DeepLink::Data

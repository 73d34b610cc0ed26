#pragma once

#include <string>

#include "analytics/local/AnalyticCompositor.h"

namespace VelmoCore::Analytics {

// Turns a platform's report of where the install came from into events.
class AppTrackAttribution : public Component, public IAnalyticComponent {
 public:
  void InitComponent(AnalyticCompositor& hub) override {
    _hub = hub;
    _sender = hub.ReceiveSender();
  }

  // The report is a JSON object of objects, whose members each become an event.
  void GiveAttributions(const std::string& text) {
    Json report = Parse(text);
    if (!report.IsMap()) return Log::Error("Attribution get error");
    for (const auto& [_, section] : report.Members()) {
      if (!section.IsMap() || !_sender) continue;
      for (const auto& [name, value] : section.Members()) {
        std::string shown = value.IsText() ? value.AsText() : value.Dump();
        _sender->SendEvent(name, {{"value", RuzudColumns::param_str_0, shown}});
      }
      _hub->PrefsAnalytics().SetIsSendAttributions(true);
    }
  }

 private:
  static Json Parse(const std::string& text) try {
    return Contains(text, "error") ? Json() : Json::Parse(text);
  } catch (const DecodeError&) {
    return {};
  }

  Ref<AnalyticCompositor> _hub;
  Ref<ISender> _sender;

  ENGINE_COMPONENT(AppTrackAttribution, Component, Operations(GiveAttributions));
};

}  // namespace VelmoCore::Analytics

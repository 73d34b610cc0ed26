/*
 * Carries an event from its sender to the upload. Sending starts a connection probe; offline, the
 * event goes straight towards the app's panel, while online it waits for `Init` and then follows
 * the panel choice. An accepted event becomes a record in the stored queue, and one that gets that
 * far before `Init` is done joins a stored list that `Init` replays. The timed loop and the forced
 * sends share `SendDataAsync`, where a flag admits one batch at a time.
 */
#include "analytics/backend/EventService.h"

#include "analytics/backend/Restore.h"
#include "engine/device/Device.h"
#include "engine/net/Http.h"

namespace VezodOdod::Ravo {
namespace {

constexpr float UploadTimeoutSeconds = 10;
// Of the names of a batch's events, in a log line.
constexpr size_t MostLoggedNames = 1000;
// The service answers a batch with a word or two.
constexpr int64_t LargestReply = 64 << 10;
constexpr bool AppPanel = false, SharedPanel = true;

// A status outside the table is given as its number, so 418 becomes "418".
std::string StatusName(int status) {
  static const std::map<int, std::string> names = {
      {200, "OK"},         {400, "BadRequest"},        {401, "Unauthorized"},
      {403, "Forbidden"},  {404, "NotFound"},          {500, "InternalServerError"},
      {502, "BadGateway"}, {503, "ServiceUnavailable"}};
  auto found = names.find(status);
  return found == names.end() ? std::to_string(status) : found->second;
}

// Works on its own list, so that masking changes the log text and not the records of a caller that
// keeps them.
std::string WithoutTokens(Json::List records) {
  for (Json& record : records) {
    if (!record["properties"].IsMap()) continue;
    Json properties = record["properties"];
    properties.Set("token", "***");
    record.Set("properties", std::move(properties));
  }
  return Json(std::move(records)).Dump();
}

}  // namespace

void EventService::SendEvent(std::string eventName, Json::Map eventParams) {
  // The new probe waits for the one stored here and then takes its place. Of three quick sends the
  // third is therefore routed last, even if its own check ends first.
  _lastProbe = ProbeAfter(_lastProbe);
  Route(std::move(eventName), std::move(eventParams), _lastProbe);
}

// Probes run side by side but answer in turn, so that events keep their order.
Task<bool> EventService::ProbeAfter(Task<bool> earlier) {
  // Started before the wait below, so that a chain of sends does not add up the times of its
  // checks.
  Task<bool> probe = _internetChecker.CheckConnectionAsync();
  // Just the end of the earlier probe matters here, not its answer.
  if (earlier.IsRunning()) co_await earlier;
  co_return co_await probe;
}

Task<> EventService::Route(std::string eventName, Json::Map eventParams, Task<bool> online) {
  // Offline, neither the panel choice nor `_initialized` is awaited, so an early event reaches the
  // saved list at once instead of being held in memory.
  if (!co_await online) {
    Log::Info("[EventService] no internet use game panel only");
    co_return SendToGamePanel(eventName, eventParams, AppPanel);
  }
  // The panel flags have their loaded values only after this point; until then the event lives in
  // this suspended coroutine.
  co_await _initialized.GetTask();
  if (_mixPanelUsage.BothPanels) {
    Log::Info("[EventService] send to both panels");
    SendToGamePanel(eventName, eventParams, AppPanel);
    SendToGamePanel(eventName, eventParams, SharedPanel);
  } else if (_mixPanelUsage.AppPanelOnly) {
    Log::Info("[EventService] send to AppPanel Only");
    SendToGamePanel(eventName, eventParams, AppPanel);
  } else if (_mixPanelUsage.CommonMoreAppsOnly) {
    Log::Info("[EventService] send to CommonMoreApps Only");
    SendToGamePanel(eventName, eventParams, SharedPanel);
  }
}

// Passes an event through the checks in order: started, allowed, no repeated property. An event
// that fails the first is saved for later; one that fails either of the others is logged and not
// queued.
void EventService::SendToGamePanel(const std::string& eventName, const Json::Map& eventParams,
                                   bool commonMoreAppsPanel) {
  if (!_initialized.IsDone()) {
    Log::Warning("[EventService] Not initialized yet, add to queue {}", eventName);
    // Appending to the end keeps the order in which the events are replayed.
    std::vector<SavedEvent> pending = _eventPrefs.SavedEventsBeforeInit();
    pending.push_back({eventName, eventParams});
    return _eventPrefs.SetSavedEventsBeforeInit(std::move(pending));
  }
  // Names are compared exactly, and an empty list admits no event.
  if (std::ranges::count(_eventPrefs.AllowedEvents(), eventName) == 0) {
    return Log::Warning("[EventService] Not allowed event: {}", eventName);
  }
  // With both panels the app's copy is made first and advances the number, and the shared panel's
  // copy reuses it: the first event carries 1 in both, the second 2.
  if (!commonMoreAppsPanel) ++_id;

  Json properties = _eventPrefs.GetUserProperty(commonMoreAppsPanel);
  properties.Set("idx", _id);
  // Keys must differ across all sources, the common properties included. An event with its own
  // "session" parameter, for instance, meets the common one and is dropped whole, before anything
  // is queued.
  for (const Json::Map* source :
       {&eventParams, &_commonExternalProperties.Members(), &_eventPrefs.UserProperty()}) {
    for (const auto& [key, value] : *source) {
      if (properties.Find(key)) {
        return Log::Error("[EventService] '{}' is dropped: it has '{}' twice", eventName, key);
      }
      properties.Set(key, value);
    }
  }
  Json::Map queue = _eventPrefs.TempEventData();
  // The GUID is what lets `SendDataAsync` later remove exactly the records that it posted.
  queue.emplace_back(Device::NewGuid(),
                     Json::Map{{"event", eventName}, {"properties", properties}});
  _eventPrefs.SetTempEventData(std::move(queue));
}

// Stored on the device and applied to records built from now on; those already queued keep the
// values they were built with.
void EventService::SetUserProperty(const std::string& key, Json value) {
  Json properties = _eventPrefs.UserProperty();
  properties.Set(key, std::move(value));
  _eventPrefs.SetUserProperty(properties.Members());
}

void EventService::AddExternalProperty(const std::string& key, Json value) {
  if (_commonExternalProperties.Find(key)) {
    throw std::invalid_argument(fmt::format("The external property '{}' exists already", key));
  }
  UpdateExternalProperty(key, std::move(value));
}

// Adds the property or overwrites it. Unlike user properties, these are held in memory and must be
// set again in each run.
void EventService::UpdateExternalProperty(const std::string& key, Json value) {
  _commonExternalProperties.Set(key, std::move(value));
}

// Ends early without an address: `_initialized` then stays unset, so online events go on waiting
// and offline ones collect in the saved list.
Task<> EventService::Init() {
  if (_config.Address().empty()) {
    co_return Log::Warning("[EventService] will not work, url is empty");
  }
  _mixPanelUsage = co_await GetMixPanelUsage();
  // Must come after the panel choice is loaded, since this releases the waiting events, which read
  // it, and before the replay, which would otherwise save its events again.
  _initialized.SetResult();
  // Not awaited, as the loop runs until the token is cancelled.
  SyncEventsAsync();
  SendNotInitedEvents();
  Log::Info("[EventService] Initialized");
}

Task<EventService::MixPanelUsage> EventService::GetMixPanelUsage() {
  constexpr std::string_view key = "mixpanel_usage_key";
  KeyValueStorage storage("MixPanelKey");
  auto usage =
      co_await _gameCustomDataService.GetCustomDataAsync<MixPanelUsage>("mixPanelUsageType");
  // An answer from the backend is kept for later runs. Without one the stored choice counts, and
  // without that the app's own panel alone.
  if (usage) {
    storage.Save(key, *usage);
  } else {
    usage = Restore<MixPanelUsage>(storage, key).value_or(MixPanelUsage{.AppPanelOnly = true});
  }
  usage->InfoIsLoaded = true;
  co_return *usage;
}

void EventService::SendNotInitedEvents() {
  std::vector<SavedEvent> pending = _eventPrefs.SavedEventsBeforeInit();
  Log::Warning("[EventService] find offline events count {}", pending.size());
  if (pending.empty()) return;
  // Only name and parameters were saved, so a replayed event gets the common properties and the
  // index of the present run, not those of the moment when it happened.
  for (const auto& [name, params] : pending) {
    SendEvent(name, params.IsMap() ? params.Members() : Json::Map());
  }
  _eventPrefs.SetSavedEventsBeforeInit({});
  SendEventsForced();
}

// Waits for a connection for as long as it takes. If another batch is under way by then, it
// returns without sending one.
Task<> EventService::SendEventsForced() {
  co_await _internetChecker.AwaitConnectionAsync();
  co_await SendDataAsync();
}

Task<> EventService::SyncEventsAsync() {
  Log::Info("[EventService] sending loop started");
  while (!Token().IsCancelled()) {
    co_await Seconds(_config.Delay(), Token());
    co_await SendEventsForced();
  }
  Log::Info("[EventService] sending loop canceled");
}

Task<> EventService::SendDataAsync() {
  // Debug, since it comes every few seconds for as long as the app runs.
  Log::Debug("[EventService] SendDataAsync _isInSendingProcess = {} ",
             _isInSendingProcess ? "True" : "False");
  // Nothing suspends between this test and the setting of the flag, so a second sender on the same
  // thread cannot get in between. A co_await added there would break that.
  if (_isInSendingProcess) co_return;
  Json batch = NextBatch();
  if (batch.Members().empty()) co_return;

  _isInSendingProcess = true;
  Log::Info("[EventService] sending locked True / {}", ++_lockCounter);
  Json::List records;
  for (const auto& [_, record] : batch.Members()) records.push_back(record);
  co_await SendEventToMixPanel(std::move(records));

  // Events that came meanwhile stay.
  Json::Map queue = _eventPrefs.TempEventData();
  // Compares GUIDs with the queue as it is after the upload: if three of five records were posted
  // and two more came meanwhile, four remain.
  std::erase_if(queue, [&](const Json::Member& entry) { return batch.Find(entry.first); });
  _eventPrefs.SetTempEventData(std::move(queue));
  _isInSendingProcess = false;
  Log::Info("[EventService] sending locked False / {}", _lockCounter);
}

// A queue that is over the limit goes in batches of just over half of it.
Json::Map EventService::NextBatch() const {
  const Json::Map& queue = _eventPrefs.TempEventData();
  // A negative limit counts as 0, and then records go one at a time, as 0 / 2 + 1 is 1.
  size_t limit = std::max(_config.MaxSyncEvents(), 0);
  // With a limit of 10, a queue of 10 goes whole, while one of 25 goes as 6, 6, 6 and 7. The cut
  // cannot pass the end, since the queue is longer than the limit there.
  return {queue.begin(), queue.size() <= limit ? queue.end() : queue.begin() + limit / 2 + 1};
}

// Reports the outcome to the log alone; the caller learns nothing of a failure and removes the
// batch in any case.
Task<> EventService::SendEventToMixPanel(Json::List records) {
  Log::Info("[EventService] start sending to mixpanel");
  HttpResponse reply = co_await Http::Fetch(
      {.url = _config.Address(),
       .method = "POST",
       .headers = {{"Accept", "text/plain"}, {"Content-Type", "application/json"}},
       .body = Json(records).Dump(),
       .timeoutSeconds = UploadTimeoutSeconds,
       .sizeLimit = LargestReply});
  if (reply.Ok() || reply.failure == HttpFailure::ProtocolError) {
    std::vector<std::string> names;
    for (const Json& record : records) names.push_back(record["event"].Or(std::string()));
    Log::Info("[EventService] Status: {} | Response: {} | Events: {} | JsonString: {}",
              StatusName(reply.status), Excerpt(Trim(reply.body)),
              Excerpt(Join(names, ", "), MostLoggedNames),
              Excerpt(WithoutTokens(std::move(records))));
  } else if (reply.failure == HttpFailure::WrongContent) {
    // The batch has arrived; only the answer is too long to be read.
    Log::Warning("[EventService] Status: {} | {}", StatusName(reply.status), reply.error);
  } else {
    Log::Write(Log::Level::Exception, "[EventService] " + reply.error);
  }
}

}  // namespace VezodOdod::Ravo

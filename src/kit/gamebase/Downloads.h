// Files fetched over HTTP: a `DownLoader` is one GET whose body becomes a file, the
// `DownloadManager` starts loaders, polls them once a frame and reuses them, and a `DownloadQueue`
// fetches a list of files one after another with one progress and one done event.
//
// A body replaces its file only when it has come whole and good; an error status, a broken
// connection or the time-out count as a failure, and leave the file as it was.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "kit/gamebase/DistinctEvent.h"
#include "kit/gamebase/Resettable.h"
#include "kit/gamebase/Routine.h"

namespace GameBase {

// What differs between the games that use these downloads.
struct DownloadOptions {
  std::string acceptEncoding = "gzip, deflate";
  // Whether a loader whose request was never sent counts as done.
  bool unsentIsDone = true;
  // Of real time, for the whole exchange: the app's request time-out, so that a silent server
  // cannot hold a download for ever.
  float timeoutSeconds = 10;
};

class DownLoader : public IResettable, public Owner {
 public:
  explicit DownLoader(DownloadOptions options = {}) : _options(std::move(options)) {}

  // Nothing is sent yet.
  void Create(const std::string& url, const std::string& filePath);
  // False when the request cannot be started.
  bool SendRequest();
  void Update(float delta = 0);
  bool Abort();
  // Yields until the loader is done.
  RoutinePtr WaitWhenDone();

  const std::string& Url() const { return _url; }
  const std::string& FilePath() const { return _filePath; }
  std::string FileName() const { return Path(_filePath).filename().string(); }
  const HttpRequest& Request() const { return _request; }
  float Progress() const { return _progress; }
  bool IsFail() const { return _isFail; }
  bool IsSent() const { return _call != nullptr || _finished; }
  bool IsDone() const { return _finished || (_options.unsentIsDone && !IsSent()); }
  bool IsComplete() const { return _finished && !_isFail; }
  // Whether the request is under way; false once it has finished and been let go.
  bool IsRunning() const { return _call != nullptr; }

  void Expose() override;
  void Dispose() override;

  DistinctEvent<DownLoader&> ProgressEvent, DoneEvent;

 private:
  DownloadOptions _options;
  std::string _url, _filePath;
  HttpRequest _request;
  std::unique_ptr<HttpCall> _call;
  float _progress = 0;
  bool _isFail = false, _finished = false;
};

class DownloadManager : public Owner {
 public:
  explicit DownloadManager(DownloadOptions options = {}) : _options(std::move(options)) {}

  // The loader under way, or null when the request cannot be started.
  DownLoader* Download(const std::string& url, const std::string& filePath);
  // Polls every loader; those that are done go back to the pool in the same pass.
  void Update(float delta = 0);
  // Each loader then ends, as failed, in a later `Update`.
  void AbortAll();
  int ActiveCount() const { return static_cast<int>(_items.size()); }
  int IdleCount() const { return static_cast<int>(_pool.size()); }

 private:
  DownloadOptions _options;
  std::list<std::unique_ptr<DownLoader>> _items, _pool;
};

struct DownloadQueueItem {
  std::string FileUrl, FilePath;
};

class DownloadQueue : public IResettable, public Owner {
 public:
  explicit DownloadQueue(DownloadManager* manager) : _manager(manager) {}

  void Add(const std::string& fileUrl, const std::string& filePath) {
    _queue.push_back({fileUrl, filePath});
  }
  void Clear() { _queue.clear(); }
  // False while downloading, without a manager or items, or when the first cannot be started.
  bool Download();
  void Abort();

  float Progress() const { return _progress; }
  bool IsFail() const { return _isFail; }
  bool IsDownloading() const { return _loader != nullptr; }

  void Expose() override;
  void Dispose() override;

  DistinctEvent<DownloadQueue&> ProgressEvent, DoneEvent;

 private:
  bool DownloadRaw();
  void OnProgress(DownLoader& loader);
  void OnDone(DownLoader& loader);
  // The queue's failure: the file goes, the items after it are not fetched, and it is done.
  void Fail(const std::string& url, const std::string& filePath);

  std::vector<DownloadQueueItem> _queue;
  int _index = 0;
  float _progress = 0, _progressAddend = 0, _progressFactor = 1;
  bool _isFail = false;
  DownloadManager* _manager;
  DownLoader* _loader = nullptr;
};

}  // namespace GameBase

#include "kit/gamebase/Downloads.h"

#include <system_error>

namespace GameBase {

void DownLoader::Create(const std::string& url, const std::string& filePath) {
  _url = url;
  _filePath = filePath;
  _request = HttpRequest{.url = url,
                         .headers = {{"Accept", "*/*"},
                                     {"Accept-Language", "en-US"},
                                     {"Content-Language", "en-US"},
                                     {"Accept-Encoding", _options.acceptEncoding},
                                     {"User-Agent", "runscope/0.1"}},
                         .timeoutSeconds = _options.timeoutSeconds,
                         .saveTo = filePath};
}

bool DownLoader::SendRequest() {
  if (_url.empty()) return false;
  try {
    _call = std::make_unique<HttpCall>(_request);
  } catch (const std::exception& error) {
    Log::Warning("Url={} Error={}", _url, error.what());
    return false;
  }
  return true;
}

void DownLoader::Update(float) {
  if (!_call) return;
  if (float progress = _call->Progress(); progress != _progress) {
    _progress = progress;
    ProgressEvent(*this);
  }
  if (!_call->IsDone()) return;
  const HttpResponse& response = _call->Response();
  _finished = true;
  if (!response.Ok()) {
    Log::Warning("Url={} Error={}", _url,
                 response.status ? fmt::format("HTTP/1.1 {}", response.status) : response.error);
    _isFail = true;
  } else if (_progress != 1) {
    _progress = 1;
    ProgressEvent(*this);
  }
  DoneEvent(*this);
}

bool DownLoader::Abort() {
  if (!_call) return false;
  _call->Cancel();
  return true;
}

RoutinePtr DownLoader::WaitWhenDone() {
  while (!IsDone()) co_yield nullptr;
}

void DownLoader::Expose() {
  _progress = 0;
  _isFail = _finished = false;
  _url.clear();
  _filePath.clear();
}

void DownLoader::Dispose() {
  _call.reset();
  _request = {};
  ProgressEvent.RemoveAll();
  DoneEvent.RemoveAll();
}

DownLoader* DownloadManager::Download(const std::string& url, const std::string& filePath) {
  if (_pool.empty()) {
    _pool.push_back(std::make_unique<DownLoader>(_options));
  } else {
    _pool.front()->Expose();
  }
  DownLoader& loader = *_pool.front();
  loader.Create(url, filePath);
  if (!loader.SendRequest()) {
    loader.Dispose();
    return nullptr;
  }
  _items.splice(_items.end(), _pool, _pool.begin());
  return &loader;
}

void DownloadManager::Update(float delta) {
  for (auto node = _items.begin(); node != _items.end();) {
    auto next = std::next(node);
    DownLoader& loader = **node;
    loader.Update(delta);
    if (loader.IsDone()) {
      // Its address, path and flags stay readable until it is handed out again.
      loader.Dispose();
      _pool.splice(_pool.end(), _items, node);
    }
    node = next;
  }
}

void DownloadManager::AbortAll() {
  for (auto& loader : _items) loader->Abort();
}

bool DownloadQueue::Download() {
  if (_loader || !_manager || _queue.empty()) return false;
  _isFail = false;
  _index = 0;
  _progress = _progressAddend = 0;
  _progressFactor = 1.f / static_cast<float>(_queue.size());
  return DownloadRaw();
}

bool DownloadQueue::DownloadRaw() {
  const DownloadQueueItem& item = _queue[_index];
  std::error_code ignored;
  std::filesystem::remove(item.FilePath, ignored);
  _loader = _manager->Download(item.FileUrl, item.FilePath);
  if (!_loader) return false;
  _loader->ProgressEvent.Add(this, &DownloadQueue::OnProgress);
  _loader->DoneEvent.Add(this, &DownloadQueue::OnDone);
  return true;
}

void DownloadQueue::OnProgress(DownLoader& loader) {
  _progress = _progressAddend + loader.Progress() * _progressFactor;
  ProgressEvent(*this);
}

void DownloadQueue::OnDone(DownLoader& loader) {
  if (loader.IsFail()) return Fail(loader.Url(), loader.FilePath());
  if (++_index < static_cast<int>(_queue.size())) {
    _progressAddend = static_cast<float>(_index) / static_cast<float>(_queue.size());
    // A later item that cannot be started fails the queue, so that its done event still comes.
    if (!DownloadRaw()) Fail(_queue[_index].FileUrl, _queue[_index].FilePath);
    return;
  }
  DoneEvent(*this);
  _loader = nullptr;
}

void DownloadQueue::Fail(const std::string& url, const std::string& filePath) {
  std::error_code ignored;
  std::filesystem::remove(filePath, ignored);
  _isFail = true;
  Log::Warning("Url={} Fail=True", url);
  DoneEvent(*this);
  _loader = nullptr;
}

void DownloadQueue::Abort() {
  if (_loader) _loader->Abort();
}

void DownloadQueue::Expose() {
  _index = 0;
  _progress = _progressAddend = 0;
  _progressFactor = 1;
  _isFail = false;
}

void DownloadQueue::Dispose() {
  Clear();
  ProgressEvent.RemoveAll();
  DoneEvent.RemoveAll();
}

}  // namespace GameBase

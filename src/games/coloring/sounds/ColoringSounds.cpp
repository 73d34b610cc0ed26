/*
 * Chooses what the voice says and plays it in order. ColoringSoundsData builds a table from the
 * collections, and PaintSoundPlayer looks a picture up in it by the two indices of its provider.
 * EntrySoundPlayer chains its sounds with the help of SoundPlayerWaiter, which polls a player
 * until it falls silent. Both hold a cancellation source that each new start replaces, and since
 * WaitTargets swallows a cancellation, its callers test the token afterwards.
 */
#include "games/coloring/sounds/ColoringSounds.h"

#include "core/storage/AutoPrefs.h"

namespace Coloring {

static AutoPrefsProxy& Prefs() { return *AutoPrefsProxy::Instance; }

int CurrentPaintIndexProvider::GetCollectionIndex() {
  return Prefs().GetPrefData<int>(_collectionIDKey.SelectedKey());
}

int CurrentPaintIndexProvider::GetPaintIndex() {
  return Prefs().GetPrefData<int>(_paintIDKey.SelectedKey());
}

ColoringSoundItem::ColoringSoundItem(int paintIndex, std::string paintName, std::string groupId)
    : _paintName(std::move(paintName)), _selectedPaint(paintIndex) {
  std::string soundId;
  // Reads the member, since the parameter has already been moved from. The cast to unsigned char
  // keeps std::tolower defined for bytes above 127.
  for (char c : _paintName) {
    if (c != ' ') soundId += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  _soundIdentifier = std::make_shared<NamedSound>(std::move(groupId), std::move(soundId));
}

Ref<kit::ISoundIdentifier> SoundCategory::GetSoundByIndex(int sound) const {
  auto found = std::ranges::find(_sounds, sound, &ColoringSoundItem::SelectedPaint);
  return found == _sounds.end() ? nullptr : found->SoundIdentifier();
}

// Looks up the collection first and then the picture in it; null comes back when either index has
// no entry.
Ref<kit::ISoundIdentifier> ColoringSoundsData::GetSound(int category, int sound) const {
  auto found = std::ranges::find(_sounds, category, &SoundCategory::SelectedCollectionIndex);
  return found == _sounds.end() ? nullptr : found->GetSoundByIndex(sound);
}

// Puts a space before each capital, removes the filler words and trims the ends:
// "SeaColoringTaskData" becomes " Sea Coloring Task Data", then "Sea" with spaces around it, then
// "Sea".
std::string ColoringSoundsData::ReadableName(std::string_view assetName) {
  std::string name;
  for (char c : assetName) {
    if (std::isupper(static_cast<unsigned char>(c))) name += ' ';
    name += c;
  }
  for (std::string_view word : {"Task", "Collection", "Coloring", "Data"}) {
    for (size_t at; (at = name.find(word)) != std::string::npos;) name.erase(at, word.size());
  }
  size_t first = name.find_first_not_of(' '), last = name.find_last_not_of(' ');
  // A name made of filler words alone has nothing left but spaces, and gives an empty string.
  return first == std::string::npos ? "" : name.substr(first, last - first + 1);
}

void ColoringSoundsData::ConfigureCategories() {
  // Starts from an empty table, so that running it again replaces the entries and does not double
  // them.
  _sounds.clear();
  if (!_coloringCollectionHolder) return;
  const auto& collections = _coloringCollectionHolder->TaskDataCollections();
  for (int i = 0; i < std::ssize(collections); ++i) {
    std::vector<ColoringSoundItem> items;
    tasks::TaskList pictures = collections[i]->GetTasks();
    for (int j = 0; j < std::ssize(pictures); ++j) {
      std::string name = pictures[j]->Name();
      // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole name is taken.
      items.emplace_back(j, ReadableName(name.substr(name.rfind('/') + 1)), _groupId);
    }
    _sounds.emplace_back(fmt::format("{}: {}", i, collections[i]->Name()), i, std::move(items));
  }
}

Task<> PaintSoundPlayer::Play() {
  Ref<kit::ISoundIdentifier> sound =
      _soundsData->GetSound(_indexProvider->GetCollectionIndex(), _indexProvider->GetPaintIndex());
  if (sound) co_await _soundPlayer->Play(sound);
  // Raised for a picture without a sound too, so listeners are not left waiting.
  _played();
}

Task<> SoundPlayerWaiter::WaitTargets(CancellationToken token) {
  try {
    // A player that has not started yet looks the same as one that has finished, so the start is
    // awaited first where the setting asks for it.
    if (_waitForStartPlaying) co_await Until([this] { return _player->IsPlaying(); }, token);
    co_await Until([this] { return !_player->IsPlaying(); }, token);
    co_await Seconds(_waitAfterPlayed, token);
  } catch (const Cancelled&) {
  }
}

void SoundPlayerWaiter::WaitForPlayEnd() {
  StopWaiting();
  StartRoutine(WaitAndTell(_cancellationToken.emplace().Token()));
}

Task<> SoundPlayerWaiter::WaitAndTell(CancellationToken token) {
  co_await WaitTargets(token);
  // A cancelled wait also returns normally, so the token decides whether the end is told.
  if (!token.IsCancelled()) _played();
}

void SoundPlayerWaiter::StopWaiting() {
  // Cancels before dropping the source, so a wait that still holds its token ends.
  if (_cancellationToken) _cancellationToken->Cancel();
  _cancellationToken.reset();
}

Ref<kit::ISoundIdentifier> StrategySoundProvider::Get() {
  int stored = Prefs().GetPrefData<int>(_strategyIdKey.SelectedKey());
  auto found = std::ranges::find(_strategySounds, stored, &StrategySound::strategyIndex);
  return found == _strategySounds.end() ? nullptr : Ref(found->soundIdentifier);
}

void EntrySoundPlayer::Play() {
  // Ends the earlier sequence first, so two never speak over each other through this player.
  Stop();
  StartRoutine(Sequence(_cancellationToken.emplace().Token()));
}

void EntrySoundPlayer::Stop() {
  if (_cancellationToken) {
    _cancellationToken->Cancel();
    _cancellationToken.reset();
  }
  // Silences this player even when no sequence is running; _namePlayer is left alone.
  _soundPlayer->Stop();
}

Task<> EntrySoundPlayer::Sequence(CancellationToken token) {
  if (_namePlayer && _namePlayer->IsPlaying()) {
    try {
      co_await Until([this] { return !_namePlayer->IsPlaying(); }, token);
    } catch (const Cancelled&) {
      co_return;
    }
  }
  if (_paintSoundFilter->IsPermitted()) {
    // This call returns at once, so the waiter is what holds the greeting back until the name has
    // been said.
    _paintSoundPlayer->PlaySelected();
    co_await _waiter->WaitTargets(token);
  }
  // Without this test a sequence stopped during the name would still go on to the greeting.
  if (token.IsCancelled()) co_return;
  if (_greetingSoundFilter->IsPermitted()) {
    StartRoutine(_soundPlayer->Play(_greetingSound->GetIdentifier()));
    co_await _waiter->WaitTargets(token);
  }
  if (token.IsCancelled()) co_return;
  if (Ref<kit::ISoundIdentifier> mode = _strategySoundProvider->Get()) {
    StartRoutine(_soundPlayer->Play(mode));
  }
}

void AnswerSoundPlayer::CacheButtonSound(Ref<SceneObject> target) {
  // A name without an entry stores null here, so PlaySound stays silent and does not repeat the
  // previous paint's value.
  _currentSound = GetSoundIdentifierByName(
      target->GetComponent<ColoringUIPaintButton>()->Value().paintColorButtonValue);
}

void AnswerSoundPlayer::PlaySound() {
  if (_currentSound) StartRoutine(_player->Play(_currentSound));
}

Ref<kit::ISoundIdentifier> AnswerSoundPlayer::GetSoundIdentifierByName(
    const std::string& name) const {
  auto found = std::ranges::find(_answersSoundData, name, &AnswerSoundData::soundName);
  if (found != _answersSoundData.end()) return found->soundIdentifier;
  Log::Error("{} Key not found", name);
  return nullptr;
}

}  // namespace Coloring

/*
 * Runs a memory game of face-down cards on a board in the player's popup canvas. The popup
 * registers textures and sounds, fills in the board's settings before calling Create, which deals
 * the cards, and only then makes the board active. Enabling shows the cards for a moment and hides
 * them again before clicks count. After that a click goes from the card to the board's FlipCard,
 * the second card of a try leads to CheckPair, and a win reaches PopupComplete. `interactable` and
 * `openCard` hold the state of a try, and disabling the board destroys its cards.
 */
#include "bookplayer/popups/MatchGame.h"

#include <cmath>

#include "bookplayer/Player.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "engine/tween/Tweens.h"

namespace BookPlayer {
namespace {

const PopupKind<MatchGamePopup> kind("match_game");

constexpr float PreviewSeconds = 2, HideSeconds = 0.5f, WrongPairSeconds = 0.5f;
// In steps of the book's render order.
constexpr int CardsOrder = 30;

void Clamped(const std::shared_ptr<Texture>& texture) {
  if (texture) texture->SetRepeats(false);
}

}  // namespace

// --- The popup ---

void MatchGamePopup::Initialize() {
  AssetsManager& assets = *scene->player->assetsManager;
  const Hashtable& data = scene->data;
  auto sound = [&](const Value& value, std::shared_ptr<AudioClip>& into) {
    assets.Register<AudioClip>(scene, GetAudioKey(value),
                               {this, [&into](std::shared_ptr<AudioClip> clip) { into = clip; }});
  };
  auto picture = [&](const Value& value, std::shared_ptr<Texture>& into) {
    assets.Register<Texture>(scene, value.Or<std::string>(""),
                             {this, [&into](std::shared_ptr<Texture> texture) {
                                Clamped(texture);
                                into = texture;
                              }});
  };
  sound(data["victory_audio"], victoryAudio);
  sound(data["match_audio"], matchAudio);
  sound(data["rotation_audio"], rotationAudio);
  renderOrder30 = MakeRenderOrder(
      CardsOrder, {this, [this](int order) {
                     if (auto board = scene->player->popupCanvas->GetBoard<MatchGame>()) {
                       board->SetSortingOrder(order);
                     }
                   }});
  assets.Register<Texture>(scene, data.Get("image", ""),
                           {this, [this](std::shared_ptr<Texture> t) { backgroundTexture = t; }});
  picture(data["card_backside"], backside);
  bool anyWinning = false;
  for (const Value& entry : ListOf(data["cards"])) {
    Hashtable face = TableOf(entry);
    // Each face has its own allocation, so the references that the callbacks hold to its fields
    // stay good while `cards` grows.
    auto card = std::make_shared<Card>();
    card->winning = face.Get("winning", false);
    anyWinning |= card->winning;
    // The record lives as long as the popup, which owns the registrations.
    sound(face["match_audio"], card->matchAudio);
    sound(face["audio1"], card->audio1);
    sound(face["audio2"], card->audio2);
    picture(face["image"], card->image);
    cards.push_back(card);
  }
  // If no face is marked as winning, all of them are; otherwise the "one" condition could be met
  // only by turning up every card.
  if (!anyWinning) {
    for (auto& card : cards) card->winning = true;
  }
}

void MatchGamePopup::PreparePlaying() {
  Ref<MatchGame> board = scene->player->popupCanvas->GetBoard<MatchGame>();
  if (!board) return;
  const Hashtable& data = scene->data;
  board->player = scene->player;
  board->columns = NumberOf(data["columns"], 1);
  board->rows = NumberOf(data["rows"], 1);
  board->padding = NumberOf(data["padding"], 1);
  board->cardWidth = data.GetFloat("card_width");
  board->cardHeight = data.GetFloat("card_height");
  board->winCondition =
      Choose(data["win_condition"], {{"all", WinCondition::All}, {"one", WinCondition::One}},
             board->winCondition);
  board->victoryAudio = victoryAudio;
  board->matchAudio = matchAudio;
  board->rotationAudio = rotationAudio;
  board->backgroundTexture = backgroundTexture;
  board->backside = backside;
  board->Create(cards, {this, &MatchGamePopup::PopupComplete});
  // A board without cards has nothing to win, so it stays inactive.
  if (!board->cards.empty()) board->Object().SetActive(true);
}

void MatchGamePopup::StopPlaying() {
  if (Ref<MatchGame> board = scene->player->popupCanvas->GetBoard<MatchGame>()) {
    board->Object().SetActive(false);
  }
}

void MatchGamePopup::UpdateRenderOrder(int sortingOrder) {
  if (Ref<MatchGame> board = scene->player->popupCanvas->GetBoard<MatchGame>()) {
    // The scene's number goes to the background; the cards take theirs from `renderOrder30`.
    board->SetBackgroundSortingOrder(sortingOrder);
  }
}

// --- The board ---

void MatchGame::Create(const std::vector<std::shared_ptr<MatchGamePopup::Card>>& faces,
                       Callback<> complete) {
  onComplete = std::move(complete);
  cards.clear();
  if (background) {
    background->SetTexture(backgroundTexture);
    background->SetColor(backgroundTexture ? Color(1, 1, 1) : Color(1, 1, 1, 0));
  }
  if (columns < 1 || rows < 1 || faces.empty()) {
    Log::Warning("A match game of {} by {} cards and {} faces has none", columns, rows,
                 faces.size());
    return;
  }
  // Pairs of faces, and with an odd count a third card of the first face.
  std::vector<int> slots(static_cast<size_t>(columns) * rows, 0);
  // Faces are used in turn and start over when they run out: 12 slots and 5 faces give pairs of 0,
  // 1, 2, 3, 4 and 0, so face 0 lies on four cards.
  for (size_t i = 0; i < slots.size() / 2; ++i) {
    slots[2 * i] = slots[2 * i + 1] = static_cast<int>(i % faces.size());
  }
  Random::Shuffle(slots);

  float cellW = 1433.6f / columns, cellH = 1075.2f / rows;
  float w = cellW - padding * 50.f, h = cellH - padding * 50.f;
  if (cardWidth > 0 && cardHeight > 0) {
    // Shrinks one side to reach the wanted proportions, so a card does not outgrow its cell. With
    // 4 columns, 3 rows and a padding of 1, `w` and `h` start at 308.4; a card of 200 by 300 then
    // keeps `h` and gets `w` = 205.6.
    if (h / w > cardHeight / cardWidth) {
      h = cardHeight * w / cardWidth;
    } else if (w / h > cardWidth / cardHeight) {
      w = cardWidth * h / cardHeight;
    }
  }
  SceneObject& parent = board ? board->Object() : Object();
  for (size_t i = 0; i < slots.size(); ++i) {
    const MatchGamePopup::Card& face = *faces[slots[i]];
    Ref<SceneObject> object = SceneObject::Create(fmt::format("Card{}", i + 1), &parent);
    object->SetLayer(parent.Layer());
    auto& rect = *object->AddComponent<RectTransform>();
    rect.SetSize({w, h});
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Offsets are counted from the middle of the grid: with 4 columns, column 0 lies at -1.5 *
    // 358.4 = -537.6 and column 3 at 537.6.
    rect.SetAnchoredPosition(
        {(column - (columns - 1) / 2.f) * cellW, (row - (rows - 1) / 2.f) * cellH});
    Ref<MatchCard> card = object->AddComponent<MatchCard>();
    card->matchGame = this;
    card->cardIndex = slots[i];
    card->backImage = backside;
    card->frontImage = face.image;
    card->audio1 = face.audio1;
    card->audio2 = face.audio2;
    card->matchAudio = face.matchAudio;
    card->winning = face.winning;
    card->SetTexture(backside);
    cards.push_back(card);
  }
  interactable = false;
  openCard = {};
  won = false;
}

void MatchGame::OnEnable() {
  interactable = false;
  for (const Ref<MatchCard>& card : cards) {
    if (!card->animationPlaying) card->FlipTo(true);
  }
  Tweens::DelayedCall(PreviewSeconds, this, [this] {
    for (const Ref<MatchCard>& card : cards) {
      if (card && !card->animationPlaying) card->FlipTo(false);
    }
    // A flip takes 0.44 seconds, so the 0.5 of HideSeconds lets the cards finish turning before
    // clicks count.
    Tweens::DelayedCall(HideSeconds, this, [this] { interactable = true; });
  });
}

void MatchGame::OnDisable() {
  // The pending calls go first, as they use the cards that are destroyed below.
  Tweens::Kill(this);
  for (Ref<AudioSource>& source : _sources) {
    if (source) source->Object().Destroy();
  }
  _sources.clear();
  for (const Ref<MatchCard>& card : cards) {
    if (card) card->Object().Destroy();
  }
  cards.clear();
  openCard = {};
}

Ref<AudioSource> MatchGame::Play(std::shared_ptr<AudioClip> clip) {
  Ref<AudioSource> source = player->audioManager->PlaySoundShot(std::move(clip));
  if (source) _sources.push_back(source);
  return source;
}

void MatchGame::FlipCard(MatchCard& card) {
  // Ignores the open card itself and pairs already found, which stay face up.
  if (card.IsFrontSide()) return;
  if (!openCard) {
    Play(card.audio1 ? card.audio1 : rotationAudio);
    openCard = &card;
    card.FlipTo(true);
    return;
  }
  Play(card.audio2 ? card.audio2 : rotationAudio);
  // Clicks stop counting until CheckPair is done with the two cards, which keeps a third from
  // being opened. After the first card they still count.
  interactable = false;
  Ref<MatchCard> second = &card;
  card.FlipTo(true, {this, [this, second] {
                       if (second) CheckPair(*second);
                     }});
}

void MatchGame::CheckPair(MatchCard& card) {
  if (!openCard) return;
  // Faces are compared, not cards, so any two cards of one face make a pair.
  if (card.cardIndex != openCard->cardIndex) {
    Ref<MatchCard> first = openCard, second = &card;
    // Both cards turn back together and only the second reports the end, since the two flips take
    // equally long.
    Tweens::DelayedCall(WrongPairSeconds, this, [this, first, second] {
      if (first) first->FlipTo(false);
      if (!second) return;
      second->FlipTo(false, {this, [this] {
                               interactable = true;
                               openCard = {};
                             }});
    });
    return;
  }
  CheckWinCondition(card);
  if (won) Play(victoryAudio);
  openCard = {};
  std::shared_ptr<AudioClip> match = card.matchAudio ? card.matchAudio : matchAudio;
  auto after = [this] {
    if (won) {
      GameComplete();
    } else {
      interactable = true;
    }
  };
  if (!match) return after();
  Play(match);
  double wait = match->Seconds();
  // The win waits for the longer sound: 1.5 seconds of match and 4 of victory make 4.
  if (won && victoryAudio) wait = std::max(wait, victoryAudio->Seconds());
  Tweens::DelayedCall(static_cast<float>(wait), this, after);
}

void MatchGame::CheckWinCondition(const MatchCard& card) {
  // Under `One` a pair of another face can still win, once it leaves every card face up; under
  // `All` the `winning` mark plays no part.
  if (winCondition == MatchGamePopup::WinCondition::One && card.winning) {
    won = true;
    return;
  }
  won = std::ranges::all_of(cards, [](const Ref<MatchCard>& each) { return each->IsFrontSide(); });
}

void MatchGame::GameComplete() {
  if (onComplete) std::exchange(onComplete, {})();
}

void MatchGame::SetSortingOrder(int sortingOrder) {
  if (board) board->SetOrder(sortingOrder);
}

void MatchGame::SetBackgroundSortingOrder(int sortingOrder) {
  if (backgroundCanvas) backgroundCanvas->SetOrder(sortingOrder);
}

// --- A card ---

void MatchCard::SetRotation(float value) {
  if (value == rotation) return;
  rotation = value;
  MarkMeshDirty();
}

void MatchCard::SetDistance(float value) {
  if (value == distance) return;
  distance = value;
  MarkMeshDirty();
}

void MatchCard::OnPointerClick(PointerEvent&) {
  if (matchGame && matchGame->interactable && !animationPlaying) matchGame->FlipCard(*this);
}

void MatchCard::FlipTo(bool side, Callback<> onComplete) {
  // A refused call drops `onComplete` without calling it. FlipCard can rely on its callback
  // because only a resting, face-down card gets that far.
  if (animationPlaying || side == frontSide) return;
  frontSide = side;
  Flip(std::move(onComplete));
}

void MatchCard::Flip(Callback<> onComplete) {
  if (animationPlaying) return;
  // Keeps the card above its neighbours while it swells and turns.
  Object().SetAsLastSibling();
  animationPlaying = true;
  // A card that rests at 0 or at 180 gets 90 here. At that angle the cosine in BuildMesh is 0 and
  // the card has no width, so the change of texture is not seen.
  float edgeOn = std::fmod(rotation, 180.f) + 90;
  auto value = [this](float MatchCard::* field, void (MatchCard::*set)(float), float end,
                      float seconds) {
    return Tweens::To<float>(
        this, [this, field] { return this->*field; }, [this, set](float v) { (this->*set)(v); },
        end, seconds);
  };
  Tweens::Sequence()
      .Append(value(&MatchCard::distance, &MatchCard::SetDistance, 0.05f, 0.1f).Ease(Ease::OutQuad))
      .Append(value(&MatchCard::rotation, &MatchCard::SetRotation, edgeOn, 0.12f))
      .AppendCall(this,
                  [this] {
                    showFrontImage = frontSide;
                    SetTexture(showFrontImage ? frontImage : backImage);
                    MarkMeshDirty();
                  })
      .Append(value(&MatchCard::rotation, &MatchCard::SetRotation, edgeOn + 90, 0.12f))
      .AppendCall(this, [this] { SetRotation(std::fmod(rotation, 360.f)); })
      .Append(value(&MatchCard::distance, &MatchCard::SetDistance, 0, 0.1f).Ease(Ease::InQuad))
      .AppendCall(this, [this, onComplete] {
        // Cleared before the callback, or a flip of this card started from it would be refused.
        animationPlaying = false;
        if (onComplete) onComplete();
      });
}

void MatchCard::OnDisable() {
  MeshGraphic::OnDisable();
  Tweens::Kill(this);
}

// Turns the card about the line x = 0 and imitates depth by scaling each corner. At 30 degrees, x
// = 100 has `k` = 0.95 and lands at 82.3, while x = -100 has `k` = 1.05 and lands at -90.9, so
// that side looks nearer. A `distance` of 0.05 adds a twentieth to the size of an unturned card.
void MatchCard::BuildMesh(Mesh& mesh) {
  Rect r = GetRect().LocalRect();
  float a = rotation * DegreesToRadians;
  Vec2 corners[] = {
      {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    float x = corners[i].x, y = corners[i].y;
    float k = 1 + distance - x * std::sin(a) / 1000;
    vertices[i] = {Vec3(x * std::cos(a) * k, y * k, 0), uvs[i], Color32(255, 255, 255, 255)};
  }
  const int triangles[] = {0, 2, 1, 0, 3, 2};
  mesh.SetVertices(vertices);
  mesh.SetTriangles(triangles);
}

}  // namespace BookPlayer

/*
 * Runs a drag-and-drop jigsaw on a board that belongs to the player and is used again from one
 * play to the next. JigsawPopup registers the sounds, textures and piece table, then hands them to
 * the board, whose Create runs before the board is made active. Each piece handles its own drags,
 * passing them up to scroll the tray or moving over the board, where it comes to rest through
 * Settle. Settle has the board check whether every piece is placed, and a whole picture calls
 * PopupComplete. `placeAround` replaces the tray with a ring of pieces and changes both layout and
 * dragging.
 */
#include "bookplayer/popups/Jigsaw.h"

#include "bookplayer/Player.h"
#include "bookplayer/model/BookData.h"
#include "bookplayer/model/Scene.h"
#include "bookplayer/popups/PopupCanvas.h"
#include "bookplayer/resources/AssetsManager.h"
#include "bookplayer/resources/AudioManager.h"
#include "bookplayer/resources/MaterialPool.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/tween/Tweens.h"
#include "formats/BOR.h"

namespace BookPlayer {
namespace {

constexpr float TraySettling = 0.25f, TrayGap = 100;

const PopupKind<JigsawPopup> kind("jigsaw");

constexpr float TraySize = 160, TrayY = -110, TrayDropBelow = -390, GrowSeconds = 0.2f;
constexpr Vec2 PlayArea(630, 380);
constexpr const char* MoveBack = "move-back";
// In steps of the book's render order: the picture behind the play area, the tray in front.
constexpr int PictureOrder = 5, TrayOrder = 10;

// Hands a drag on a tray piece to the tray, nearest first, so that the tray scrolls.
template <class Handler>
void PassUp(const SceneObject& piece, PointerEvent& event, void (Handler::*handle)(PointerEvent&)) {
  // The search starts at the parent because the piece is itself a drag handler and would find
  // itself again without end. With no handler above, the event is dropped.
  for (Ref<SceneObject> above = piece.Parent(); above; above = above->Parent()) {
    if (Ref<Handler> handler = above->GetComponent<Handler>()) return ((*handler).*handle)(event);
  }
}

}  // namespace

// --- The board ---

void Jigsaw::Create(Ref<Scene> scene, std::shared_ptr<Texture> picture, const Hashtable& data,
                    const std::vector<std::shared_ptr<Material>>& atlasMaterials,
                    Callback<> complete) {
  onComplete = std::move(complete);
  pieces.clear();
  if (panelHorizontalLayout) panelHorizontalLayout->animate = false;
  // An earlier play with the pieces around the picture may have left both parts shrunk by `fit`.
  for (SceneObject* part : {&board->Object(), image ? &image->Object() : nullptr}) {
    if (part) part->SetLocalScale(Vec3(1));
  }
  const Hashtable& keys = scene->data;
  if (image) {
    image->SetTexture(picture);
    image->SetColor(Color(1, 1, 1, keys.GetFloat("background_opacity", 0.25f)));
    // "white" shows only the picture's outline, as a white sheet; otherwise it is drawn as it is.
    bool white = keys.Get("background_mode", "") == "white";
    if (white && !_whiteImage) {
      _whiteImage = std::make_shared<Material>(MaterialPool::FindShader("JigsawWhitePopup"));
    }
    image->SetMaterial(white ? _whiteImage : nullptr);
  }
  placeAround = keys.Get("place_around", false);
  Vec3 home = placeAround ? Vec3(0) : Vec3(0, 93, 0);
  if (image) image->Object().SetLocalPosition(home);
  board->Object().SetLocalPosition(home);
  panelContent->Object().SetActive(!placeAround);

  ArrayList list = ListOf(data ? data["pieces"] : Value());
  std::vector<Hashtable> tables;
  // Entries without a table keep their slot, because `duplicate_index` counts positions in the
  // whole list.
  for (const Value& entry : list) tables.push_back(TableOf(entry));
  for (const Hashtable& table : tables) {
    if (!table) continue;
    int duplicate = NumberOf(table["duplicate_index"]);
    // A piece can borrow size, vertices and `uv1` from another entry, while atlas, home and `uv0`
    // stay its own. An index outside the list, such as 40 among 24 entries, falls back to the
    // piece's own shape.
    const Hashtable& shape = duplicate >= 0 && duplicate < int(tables.size()) && tables[duplicate]
                                 ? tables[duplicate]
                                 : table;
    SceneObject& parent = placeAround ? board->Object() : panelContent->Object();
    Ref<SceneObject> object = SceneObject::Create("Piece", &parent);
    object->SetLayer(parent.Layer());
    object->AddComponent<RectTransform>()->SetSize(Vec2(TraySize));
    Ref<JigsawPiece> piece = object->AddComponent<JigsawPiece>();
    piece->jigsaw = this;
    size_t atlas = static_cast<size_t>(NumberOf(table["atlas"]));
    if (atlas < atlasMaterials.size()) piece->SetMaterial(atlasMaterials[atlas]);
    piece->x = NumberOf(table["x"]);
    piece->y = NumberOf(table["y"]);
    piece->uv0 = ItemsOf<Vec2>(table["uv0"]);
    piece->width = NumberOf(shape["w"]);
    piece->height = NumberOf(shape["h"]);
    piece->vertices = ItemsOf<Vec3>(shape["vertices"]);
    piece->uv1 = ItemsOf<Vec2>(shape["uv1"]);
    auto& layout = *object->AddComponent<LayoutElement>();
    layout.SetMin(0, TraySize);
    layout.SetMin(1, TraySize);
    piece->onPanel = !placeAround;
    pieces.push_back(piece);
  }

  std::vector<Ref<JigsawPiece>> order = pieces;
  Random::Shuffle(order);
  for (size_t i = 0; i < order.size(); ++i) order[i]->Object().SetSiblingIndex(int(i));
  for (size_t i = 0; i < order.size(); ++i) order[i]->Object().SetName(std::to_string(i));
  if (!placeAround) return;

  // Around the picture, anticlockwise from the bottom left, each side centred.
  float count = static_cast<float>(order.size());
  // The sides below are 1024 and 768 long, so the outline of 3584 is shared out evenly. With 24
  // pieces, `step` and `size` are both 149.33; with 12, `step` is 298.67 and `size` stops at
  // 183.33. The cap of 1000 also keeps `step` finite when there are no pieces.
  float step = std::min(3584 / count, 1000.f), size = std::min(step, 183.33333f);
  float p = size * 0.5f + keys.GetFloat("padding") * 0.1f / 0.0305f;
  float t = step / 2;
  int side = -1;
  std::vector<Ref<JigsawPiece>> line;
  for (const Ref<JigsawPiece>& piece : order) {
    int now;
    Vec2 at;
    // `t` is the distance covered along the outline, and each branch subtracts the middle of its
    // side: 1100 falls on the right side, at y = 1100 - 1408 = -308. On each side the coordinate
    // rises with `t`.
    if (t < 1024) {
      now = 0, at = {t - 512, -384 - p};
    } else if (t < 1792) {
      now = 1, at = {512 + p, t - 1408};
    } else if (t < 2816) {
      now = 2, at = {t - 2304, 384 + p};
    } else {
      now = 3, at = {-512 - p, t - 3200};
    }
    // A new side centres the line before it, and AlignLine empties `line` for the next. The last
    // side is centred after the loop.
    if (now != side && !line.empty()) AlignLine(line, side % 2 == 0);
    side = now;
    RectTransform& rect = *piece->Object().GetComponent<RectTransform>();
    rect.SetSize(Vec2(size));
    rect.SetAnchoredPosition(at);
    line.push_back(piece);
    t += step;
  }
  AlignLine(line, side % 2 == 0);

  // The pieces around the picture would reach past the window's edges: picture and pieces shrink
  // together to fit.
  Vec2 reach(0);
  for (const Ref<JigsawPiece>& piece : order) {
    const RectTransform& rect = *piece->Object().GetComponent<RectTransform>();
    // Half a piece beyond its centre lies its outer edge. A reach of 800 in a half-width of 600
    // gives a `fit` of 0.75 if the height allows it; the 1 keeps a small layout from being
    // enlarged.
    reach = glm::max(reach, glm::abs(rect.AnchoredPosition()) + rect.Size() / 2.f);
  }
  Vec2 room = Object().GetComponent<RectTransform>()->Size() / 2.f;
  float fit = std::min({1.f, room.x / reach.x, room.y / reach.y});
  for (SceneObject* part : {&board->Object(), image ? &image->Object() : nullptr}) {
    if (part) part->SetLocalScale(Vec3(fit, fit, 1));
  }
}

void Jigsaw::AlignLine(std::vector<Ref<JigsawPiece>>& line, bool horizontal) {
  if (line.empty()) return;
  int axis = horizontal ? 0 : 1;
  auto at = [](const Ref<JigsawPiece>& piece) {
    return piece->Object().GetComponent<RectTransform>()->AnchoredPosition();
  };
  // Moves the middle between first and last to 0. With 24 pieces the bottom side runs from -437.33
  // to 458.67, so `d` is -10.67 and the side ends up at -448 to 448.
  float d = -(at(line.front())[axis] + at(line.back())[axis]) / 2;
  for (const Ref<JigsawPiece>& piece : line) {
    RectTransform& rect = *piece->Object().GetComponent<RectTransform>();
    Vec2 position = rect.AnchoredPosition();
    position[axis] += d;
    rect.SetAnchoredPosition(position);
  }
  line.clear();
}

void Jigsaw::CheckCompletion() {
  if (pieces.empty() || !onComplete) return;
  for (const Ref<JigsawPiece>& piece : pieces) {
    if (!piece->placed) return;
  }
  // The callback is emptied before it is called, so a win is reported once even if the check runs
  // again.
  std::exchange(onComplete, {})();
}

void Jigsaw::FillTray() {
  if (placeAround || !panelScrollRect || !panelContent) return;
  Layout::Flush();
  float start = panelContent->AnchoredPosition().x;
  float width = Layout::SizesOf(*panelContent, 0).preferred;
  // A view of 1000 and a row 1200 wide that starts at -300 leave 100 empty at the end, so the row
  // moves by 100. From a start of 0 nothing moves, as nothing is hidden on the left.
  float room = panelScrollRect->ViewRect().Size().x - (start + width);
  // Never so far that the row's start leaves the tray's edge.
  float move = std::min(room, -start);
  if (move > 0) panelScrollRect->AddScroll(move, 0);
}

// The two share a number; the board, made later, is drawn over the tray.
void Jigsaw::SetSortingOrder(int sortingOrder) {
  for (const Ref<Canvas>& canvas : {trayCanvas, jigsawCanvas}) {
    if (canvas) canvas->SetOrder(sortingOrder);
  }
}

void Jigsaw::SetPictureSortingOrder(int sortingOrder) {
  if (pictureCanvas) pictureCanvas->SetOrder(sortingOrder);
}

// The tray spans the window while it plays; a row of pieces much shorter than that narrows it,
// during the first moments only, so that it is not scrolled about in empty space.
void Jigsaw::OnEnable() {
  sizeUpdated = false;
  if (!panelScrollRect) return;
  auto& tray = *panelScrollRect->Object().GetComponent<RectTransform>();
  // Undoes the narrowing that OnLateFrame may have done in an earlier play.
  tray.SetSizeDelta(Vec2(0, tray.SizeDelta().y));
  panelScrollRect->SetHorizontalNormalizedPosition(0);
  Tweens::DelayedCall(TraySettling, this, [this] { sizeUpdated = true; });
}

void Jigsaw::OnLateFrame() {
  if (sizeUpdated || !panelScrollRect || !panelContent || placeAround) return;
  auto& tray = *panelScrollRect->Object().GetComponent<RectTransform>();
  float gap = tray.Size().x - panelContent->Size().x;
  if (gap <= TrayGap) return;
  tray.SetSizeDelta(tray.SizeDelta() - Vec2(gap, 0));
  sizeUpdated = true;
}

// Pieces may be in the tray or on the board, so both are emptied. Create relies on that, since it
// adds pieces without destroying old ones.
void Jigsaw::OnDisable() {
  Tweens::Kill(this);
  for (RectTransform* holder : {&*board, &*panelContent}) {
    for (SceneObject& child : holder->Object().Children()) child.Destroy();
  }
  pieces.clear();
}

// --- A piece ---

std::optional<Vec2> JigsawPiece::InParent(Vec2 screen) const {
  Ref<SceneObject> parent = Object().Parent();
  if (!parent) return std::nullopt;
  Ref<RectTransform> rect = parent->GetComponent<RectTransform>();
  return rect ? rect->ScreenToLocal(screen) : std::nullopt;
}

void JigsawPiece::Sound(const std::shared_ptr<AudioClip>& clip, Ref<AudioSource>& source) {
  if (!clip) return;
  if (source) source->Object().Destroy();
  source = jigsaw->player->audioManager->PlaySoundShot(clip);
}

void JigsawPiece::OnBeginDrag(PointerEvent& event) {
  // Refusing here leaves `dragging` false, which makes OnDrag and OnEndDrag ignore the rest of the
  // gesture.
  if (placed || !jigsaw || _moveBack.IsActive()) return;
  // A piece caught on its way back down into the tray goes with the finger instead.
  if (_backToTray.IsActive()) _backToTray.Kill();
  initialPosition = Rect().AnchoredPosition();
  dragPick = true;
  dragging = true;
  if (onPanel) {
    PassUp<BeginDragHandler>(Object(), event, &BeginDragHandler::OnBeginDrag);
  } else {
    Object().SetAsLastSibling();
  }
  if (jigsaw->panelHorizontalLayout) jigsaw->panelHorizontalLayout->animate = true;
  Sound(jigsaw->pickAudio, _pickAudioSource);
}

void JigsawPiece::OnDrag(PointerEvent& event) {
  if (placed || !dragging) return;
  std::optional<Vec2> cur = InParent(event.position), press = InParent(event.pressPosition);
  if (!cur || !press) return;
  if (onPanel) {
    // Movement is measured from the press. At (60, 20) it is mostly sideways and past 50, so this
    // drag stays a scroll to its end even if it rises later; at (30, 15) it has risen by more than
    // 10 and lifts the piece.
    float dx = std::abs(cur->x - press->x), dy = cur->y - press->y;
    if (dx > 50 && dx > std::abs(dy)) dragPick = false;
    if (dy <= 10 || !dragPick) return PassUp<DragHandler>(Object(), event, &DragHandler::OnDrag);
    // Lifted out of the tray onto the board, where it grows to its own size.
    onPanel = false;
    // The scroll list must hear of the end now, while it can still be reached through the piece's
    // parents.
    PassUp<EndDragHandler>(Object(), event, &EndDragHandler::OnEndDrag);
    Vec3 world = Object().Position();
    Object().SetParent(&jigsaw->board->Object(), Keep::World);
    Object().SetLocalScale(Vec3(1));
    RectTransform& rect = Rect();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetAnchoredPosition(Vec2(Object().Parent()->InverseTransformPoint(world)));
    sizeOnPanel = rect.Size();
    Vec2 full{float(width), float(height)};
    Tweens::Value<Vec2>(this, sizeOnPanel, full, GrowSeconds,
                        [this](Vec2 size) { Rect().SetSize(size); });
    Object().SetAsLastSibling();
    // Both points are read again in the board's space, and the start is set back by the distance
    // already dragged. A piece at (40, -200) after a drag of (5, 12) starts from (35, -212), so
    // the assignment at the end leaves it at (40, -200) without a jump.
    cur = InParent(event.position), press = InParent(event.pressPosition);
    initialPosition = rect.AnchoredPosition() - (*cur - *press);
  } else if (jigsaw->placeAround && !picked) {
    // Picked up from its place around the picture, it grows to its own size first.
    picked = true;
    // Kept as the place that OnEndDrag returns the piece to after a miss. The piece stays still
    // for this one event; the next makes up the whole distance, which is counted from the press.
    initialPosition = Rect().AnchoredPosition();
    sizeOnPanel = Rect().Size();
    Vec2 full{float(width), float(height)};
    Tweens::Value<Vec2>(this, sizeOnPanel, full, GrowSeconds,
                        [this](Vec2 size) { Rect().SetSize(size); });
    return;
  }
  Rect().SetAnchoredPosition(initialPosition + (*cur - *press));
}

void JigsawPiece::OnEndDrag(PointerEvent& event) {
  if (placed || !dragging) return;
  dragging = false;
  picked = false;
  RectTransform& rect = Rect();
  if (onPanel) {
    PassUp<EndDragHandler>(Object(), event, &EndDragHandler::OnEndDrag);
    // Only the height is driven, and x is read afresh at each step, so the row can still move the
    // piece sideways.
    _backToTray = Tweens::Value<float>(
        this, rect.AnchoredPosition().y, TrayY, 0.5f,
        [this](float y) { Rect().SetAnchoredPosition({Rect().AnchoredPosition().x, y}); });
    return;
  }
  // The piece is still a child of the board here, so the row is measured without it even if it is
  // about to go back.
  jigsaw->FillTray();
  Vec2 at = rect.AnchoredPosition();
  // Both axes must be close: with a home of (100, 50), a drop at (180, -30) is 80 off on each and
  // snaps, while (195, 50) does not. `placed` is set before the movement, so the check at its end
  // counts this piece.
  if (std::abs(at.x - float(x)) < Jigsaw::SnapDistance &&
      std::abs(at.y - float(y)) < Jigsaw::SnapDistance) {
    placed = true;
    Sound(jigsaw->matchAudio, _matchAudioSource);
    return Settle(Vec2(float(x), float(y)));
  }
  Sound(jigsaw->rotationAudio, _rotationAudioSource);
  if (!jigsaw->placeAround && at.y < TrayDropBelow) {
    // Back into the tray, beside the tray piece nearest to where it was dropped.
    Vec3 world = Object().Position();
    SceneObject& tray = jigsaw->panelContent->Object();
    // With tray pieces at 80, 240 and 400, a drop at 260 is nearest to 240 and right of it, so it
    // takes index 2. An empty tray leaves 0.
    int index = 0;
    float nearest = std::numeric_limits<float>::infinity();
    float dropX = tray.InverseTransformPoint(world).x;
    for (SceneObject& other : tray.Children()) {
      float otherX = other.GetComponent<RectTransform>()->AnchoredPosition().x;
      if (std::abs(otherX - dropX) < nearest) {
        nearest = std::abs(otherX - dropX);
        index = other.SiblingIndex() + (otherX < dropX ? 1 : 0);
      }
    }
    Vec2 size = rect.Size();
    Object().SetParent(&tray, Keep::World);
    Object().SetSiblingIndex(index);
    // The tray size comes back at once for the row, and the scale makes up the difference: a width
    // of 320 over 160 starts at 2 and shrinks to 1.
    rect.SetSize(sizeOnPanel);
    // It keeps its look as it lands, and shrinks into the row.
    Vec2 scale = size / sizeOnPanel;
    Object().SetLocalScale(Vec3(scale, 1));
    Tweens::Value<Vec2>(this, scale, Vec2(1), GrowSeconds,
                        [this](Vec2 now) { Object().SetLocalScale(Vec3(now, 1)); });
    onPanel = true;
    return;
  }
  if (jigsaw->placeAround) {
    Tweens::Value<Vec2>(this, rect.Size(), sizeOnPanel, GrowSeconds,
                        [this](Vec2 size) { Rect().SetSize(size); });
    return Settle(initialPosition);
  }
  Settle(glm::clamp(at, -PlayArea, PlayArea));
}

// Moves to a resting place, beneath the loose pieces, and sees whether the picture is whole.
void JigsawPiece::Settle(Vec2 to) {
  // While `_moveBack` runs, OnBeginDrag refuses the piece. The check waits for the end, so the
  // game is not over before the last piece has arrived.
  _moveBack = Tweens::Value<Vec2>(this, Rect().AnchoredPosition(), to, 0.25f,
                                  [this](Vec2 at) { Rect().SetAnchoredPosition(at); })
                  .Id(MoveBack)
                  .OnComplete(this, [this] {
                    Object().SetAsFirstSibling();
                    jigsaw->CheckCompletion();
                  });
}

void JigsawPiece::OnDisable() {
  MeshGraphic::OnDisable();
  Tweens::Kill(this);
  for (Ref<AudioSource>* source : {&_pickAudioSource, &_matchAudioSource, &_rotationAudioSource}) {
    if (*source) (*source)->Object().Destroy();
  }
}

// Fits the piece's own proportions into its rectangle. A piece of 200 by 100 in a tray square of
// 160 gets `h` = 80 and `w` = 160, so a vertex x of 1 lies at 80; at full size on the board it
// lies at 100. The early return also keeps zeros out of the divisions.
void JigsawPiece::BuildMesh(Mesh& mesh) {
  if (vertices.size() < 4 || uv0.size() < 4 || uv1.size() < 4 || width <= 0 || height <= 0) return;
  engine::Rect r = GetRect().LocalRect();
  float h = std::min(r.height, r.width * float(height) / float(width));
  float w = std::min(r.width, h * float(width) / float(height));
  Vertex corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = {
        Vec3(vertices[i].x * 100 * w / float(width), vertices[i].y * 100 * h / float(height), 0),
        uv0[i], Color32(255, 255, 255, 255), uv1[i]};
  }
  const int triangles[] = {0, 2, 1, 0, 3, 2};
  mesh.SetVertices(corners);
  mesh.SetTriangles(triangles);
}

// --- The popup ---

Ref<Jigsaw> JigsawPopup::Board() const { return scene->player->popupCanvas->GetBoard<Jigsaw>(); }

void JigsawPopup::Initialize() {
  AssetsManager& assets = *scene->player->assetsManager;
  const Hashtable& keys = scene->data;
  jigsawType = keys.Get("jigsaw_type", "");
  auto sound = [&](const char* key, std::shared_ptr<AudioClip>& into) {
    assets.Register<AudioClip>(scene, GetAudioKey(keys[key]),
                               {this, [&into](std::shared_ptr<AudioClip> clip) { into = clip; }});
  };
  sound("pick_audio", pickAudio);
  sound("match_audio", matchAudio);
  sound("rotation_audio", rotationAudio);
  renderOrder5 = MakeRenderOrder(PictureOrder, {this, [this](int order) {
                                                  if (Ref<Jigsaw> board = Board())
                                                    board->SetPictureSortingOrder(order);
                                                }});
  renderOrder10 = MakeRenderOrder(TrayOrder, {this, [this](int order) {
                                                if (Ref<Jigsaw> board = Board())
                                                  board->SetSortingOrder(order);
                                              }});
  assets.Register<Bytes>(scene, "jigsaw/" + jigsawType + "/data",
                         {this, [this](std::shared_ptr<Bytes> bytes) {
                            // Missing or unreadable bytes leave no table, and PreparePlaying and
                            // Create then make no materials and no pieces.
                            data = nullptr;
                            if (!bytes) return;
                            try {
                              data = TableOf(formats::BOR::Decode(*bytes));
                            } catch (const std::exception& error) {
                              Log::Warning("A jigsaw's pieces cannot be read: {}", error.what());
                            }
                          }});
  assets.Register<Texture>(scene, keys.Get("image", ""),
                           {this, [this](std::shared_ptr<Texture> texture) {
                              if (texture) texture->SetRepeats(false);
                              image = texture;
                            }});
  atlases.assign(static_cast<size_t>(std::max(0, NumberOf(keys["jigsaw_atlas_count"]))), nullptr);
  for (size_t i = 0; i < atlases.size(); ++i) {
    assets.Register<Texture>(scene, fmt::format("jigsaw/{}/{}", jigsawType, i),
                             {this, [this, i](std::shared_ptr<Texture> t) { atlases[i] = t; }});
  }
}

void JigsawPopup::PreparePlaying() {
  Ref<Jigsaw> board = Board();
  if (!board) return;
  atlasMaterials.clear();
  int count = data ? NumberOf(data["atlas_count"]) : 0;
  for (int i = 0; i < count; ++i) {
    auto material = std::make_shared<Material>(MaterialPool::FindShader("JigsawPopup"));
    // The number of materials comes from the piece table and the number of textures from the
    // scene, so a material beyond the textures gets no `_MainTex` here.
    if (size_t(i) < atlases.size()) material->SetTexture("_MainTex", atlases[i]);
    material->SetTexture("_ImageTex", image);
    atlasMaterials.push_back(material);
  }
  board->player = scene->player;
  board->pickAudio = pickAudio;
  board->matchAudio = matchAudio;
  board->rotationAudio = rotationAudio;
  board->Create(scene, image, data, atlasMaterials, {this, &JigsawPopup::PopupComplete});
  // Comes last, because enabling starts the tray's settling time, which should find the pieces
  // already in the row.
  board->Object().SetActive(true);
}

void JigsawPopup::StopPlaying() {
  if (Ref<Jigsaw> board = Board()) board->Object().SetActive(false);
}

// The board's canvases take their numbers from the popup's own places in the drawing order, which
// keep the picture behind the tray and the play area; the scene's number would be a second one.
void JigsawPopup::UpdateRenderOrder(int sortingOrder) {}

}  // namespace BookPlayer

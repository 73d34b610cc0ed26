#include "games/coloring/book/PaintPage.h"

namespace ColoringBook {

void PageCanvas::Open(const std::string& page) {
  if (!_canvas || !_paper) return;
  _canvas->SetPaintTexture(Texture::Create(_paper->Pixels()));
  std::string mask = "texture:" + page + "/mask";
  if (Assets::Exists<Texture>(mask)) _canvas->SetOutAreaFromTex(Assets::Load<Texture>(mask));
  if (_lines && Assets::Exists<Sprite>(page + "/lines")) {
    _lines->SetSprite(Assets::Load<Sprite>(page + "/lines"));
  }
}

void PageCanvas::OnFrame() {
  if (_chosen) return;
  _chosen = true;
  if (_tool) _tool->Choose();
  if (_colour) _colour->Choose();
}

}  // namespace ColoringBook

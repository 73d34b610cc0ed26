// The raccoon's fur by part: a scheme of fourteen colours, and the renderers that show each part.
#pragma once

#include "engine/Engine.h"
#include "engine/render/renderers/SpriteRenderer.h"

namespace Spellnook {

// One scheme holds one colour for each fur part, and `HeroRendererContainer` has a matching
// renderer list for each field. A new part needs its colour here, its list there and a row in
// `UpdateColors`; without the row its colour never reaches a sprite.
struct HeroColorContainer {
  Color headColor{1}, headMaskColor{1}, muzzleColor{1}, noseColor{1}, noseBlickColor{1},
      eyeOutlineColor{1}, eyeBlinkColor{1}, eyeLidColor{1}, earOutColor{1}, earInColor{1},
      handColor{1}, tailColor{1}, tuftColor{1}, tuftTopColor{1};

  ENGINE_RECORD(HeroColorContainer,
                Fields(headColor, headMaskColor, muzzleColor, noseColor, noseBlickColor,
                       eyeOutlineColor, eyeBlinkColor, eyeLidColor, earOutColor, earInColor,
                       handColor, tailColor, tuftColor, tuftTopColor));
};

// A part may be drawn by several sprites, so each part has a list. The lists hold references that
// may be empty.
struct HeroRendererContainer {
  using Renderers = std::vector<Ref<SpriteRenderer>>;
  Renderers _headRenderers, _headMaskRenderers, _muzzleRenderers, _noseRenderers,
      _noseBlickRenderers, _eyeOutlineRenderers, _eyeBlinkRenderers, _eyeLidRenderers,
      _earOutRenderers, _earInRenderers, _handRenderers, _tailRenderers, _tuftRenderers,
      _tuftTopRenderers;

  // Const because it changes the sprites, not the lists, so one container serves any number of
  // schemes in turn.
  void UpdateColors(const HeroColorContainer& colors) const {
    // Each row pairs a part's list with its colour. The lists are pointed to, not copied, which is
    // sound because the table lives only as long as this call.
    const std::pair<const Renderers*, Color> parts[] = {
        {&_headRenderers, colors.headColor},
        {&_headMaskRenderers, colors.headMaskColor},
        {&_muzzleRenderers, colors.muzzleColor},
        {&_noseRenderers, colors.noseColor},
        {&_noseBlickRenderers, colors.noseBlickColor},
        {&_eyeOutlineRenderers, colors.eyeOutlineColor},
        {&_eyeBlinkRenderers, colors.eyeBlinkColor},
        {&_eyeLidRenderers, colors.eyeLidColor},
        {&_earOutRenderers, colors.earOutColor},
        {&_earInRenderers, colors.earInColor},
        {&_handRenderers, colors.handColor},
        {&_tailRenderers, colors.tailColor},
        {&_tuftRenderers, colors.tuftColor},
        {&_tuftTopRenderers, colors.tuftTopColor},
    };
    // A part with no renderers is passed over, and so is an empty reference: of two tail entries
    // with one empty, only the other is coloured.
    for (const auto& [renderers, color] : parts)
      for (const Ref<SpriteRenderer>& renderer : *renderers)
        if (renderer) renderer->SetColor(color);
  }

  ENGINE_RECORD(HeroRendererContainer,
                Fields(_headRenderers, _headMaskRenderers, _muzzleRenderers, _noseRenderers,
                       _noseBlickRenderers, _eyeOutlineRenderers, _eyeBlinkRenderers,
                       _eyeLidRenderers, _earOutRenderers, _earInRenderers, _handRenderers,
                       _tailRenderers, _tuftRenderers, _tuftTopRenderers));
};

}  // namespace Spellnook

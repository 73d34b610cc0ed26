/*
 * Shows which dinosaurs have been found by reading one flag per kind from UserPreferences, on the
 * first frame and again whenever OnDinoSetActive is called.
 */
#include "engine/Engine.h"
#include "shell/services/preferences/UserPreferences.h"

namespace BrioGame {

// A shelf of dinosaurs: a kind the child has found swaps its first two objects for the other two.
class DinosaurusController : public Component {
 public:
  void OnDinoSetActive() {
    UserPreferences& found = *UserPreferences::Instance();
    const std::pair<bool, std::vector<Ref<SceneObject>>*> kinds[] = {
        {found.IsBrahiozavr(), &_brahio}, {found.IsOviraptor(), &_ovirap},
        {found.IsPleziozavr(), &_plezio}, {found.IsIguanodon(), &_iguano},
        {found.IsStegozavr(), &_stego},   {found.IsCompsognat(), &_comp},
        {found.IsVelociraptor(), &_velo}, {found.IsPahicifalozavr(), &_pahi}};
    for (auto [isFound, objects] : kinds) {
      // A kind not yet found is left as the scene set it up; nothing here turns a swap back.
      if (!isFound) continue;
      // Indices 0 and 1 go off, 2 and 3 on. A list of three stops after index 2, and an empty one
      // does nothing.
      for (int i = 0; i < _dinoLenght && i < static_cast<int>(objects->size()); ++i) {
        if ((*objects)[i]) (*objects)[i]->SetActive(i > 1);
      }
    }
  }

 private:
  void OnFirstFrame() override { OnDinoSetActive(); }

  std::vector<Ref<SceneObject>> _brahio, _ovirap, _plezio, _iguano, _stego, _comp, _velo, _pahi;
  int _dinoLenght = 4;

  ENGINE_COMPONENT(DinosaurusController, Component,
                   Fields(_brahio, _ovirap, _plezio, _iguano, _stego, _comp, _velo, _pahi,
                          _dinoLenght),
                   Operations(OnDinoSetActive));
};

}  // namespace BrioGame

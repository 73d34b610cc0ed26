// What the hero's reactions tell the hall, and what the hall tells the hero. The hero's state
// machine raises most of them from its states (HeroStateBehaviours.cpp); the hall's creatures and
// wand effects hear them.
//
// The machine's reaction triggers, which the element table of `SelectedElementMaker` names for
// each element of the panel as its `animationTrigger`: "Eat"
// for food, "Potion", "Crystal", and one per wand, "MagicWand" followed by the wand's name
// ("MagicWandRedWand" ... "MagicWandPink"). Every reaction ends with `HeroAnimationEndSignal`; a
// wand's reaction first raises `ToggleDoorsStateSignal(false)`, `EnableWandSignal` and its wand's
// `MagicWandEnable...Signal`, and at its end `ToggleDoorsStateSignal(true)`.
#pragma once

#include "core/signals/Signals.h"
#include "engine/Engine.h"
#include "games/spellnook/scrollmenu/ScrollMenuDragManager.h"

namespace Spellnook {

// An element is on its way into the hero's reaction.
struct HeroAnimationParametrsSignal : ASignal<Ref<BaseElement>> {};
// The hero shows the wand of that kind in its hand, and hides the others.
struct EnableWandSignal : ASignal<MagicWandType> {};
// The doors answer taps (true) or not (false): off while a wand's magic fills the hall.
struct ToggleDoorsStateSignal : ASignal<bool> {};
// The cupboard answers taps, or not while the hero reacts to an element.
struct ToggleCupboardSignal : ASignal<bool> {};
// The hero can be carried again (true), or not while a reaction plays.
struct HeroToggleCanDragStateSignal : ASignal<bool> {};
// Sparkles about the hero; it counts as flying until its reaction ends.
struct HeroEnableMagicParticlesSignal : ASignal<> {};
struct HeroPlayIceParticlesSignal : ASignal<> {};
// The hero's fur takes a random scheme, its normal one, or goes black with its clothes.
struct HeroChangeToRandomColorSignal : ASignal<> {};
struct HeroChangeToDefaultColorSignal : ASignal<> {};
struct HeroChangeToBlackColorSignal : ASignal<> {};
// A hero let go during the reaction falls only once the reaction is over.
struct HeroDropAfterAnimationEndSignal : ASignal<> {};
// The hero stands still where it is: nothing carried, leaning or falling.
struct HeroResetDragSignal : ASignal<> {};
// The hero's boredom starts counting again.
struct HeroResetTouchTimerSignal : ASignal<> {};
// The hall pans so that the camera's x reaches the point's, over the seconds; with the flag the
// child may pan it again afterwards.
struct MoveMenuPannedScrollToPositionSignal : ASignal<Vec3, float, bool> {};

// The first visit's entrance: it starts, the hall has panned to its middle, it is over.
struct StartSceneAnimationStartSignal : ASignal<> {};
struct StartSceneAnimationMenuScrolledSignal : ASignal<> {};
struct StartSceneAnimationEndSignal : ASignal<> {};

// Each wand's magic; it ends with `HeroAnimationEndSignal`.
struct MagicWandEnableBalloonsSignal : ASignal<> {};
struct MagicWandEnableBubblesSignal : ASignal<> {};
struct MagicWandEnableButterfliesSignal : ASignal<> {};
struct MagicWandEnableFireworksSignal : ASignal<> {};
struct MagicWandEnableFrogsSignal : ASignal<> {};
struct MagicWandEnableGhostsSignal : ASignal<> {};
struct MagicWandEnableHurricaneSignal : ASignal<> {};
struct MagicWandEnableMagicLinesSignal : ASignal<> {};

}  // namespace Spellnook

/*
 * Enters each player in a roster as it is constructed and, in the frame's animation phase,
 * advances the enabled ones by real or ordinary frame time, as set.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/render/Roster.h"
#include "engine/tasks/Phase.h"
#include "engine/tasks/Time.h"

namespace engine {
namespace {

const FrameStep animate(Phase::Animation, ClipPlayer::AdvanceAll);

}  // namespace

ClipPlayer::ClipPlayer() { Roster<ClipPlayer>::Join(*this); }

void ClipPlayer::AdvanceAll() {
  Roster<ClipPlayer>::ForEachEnabled([](ClipPlayer& player) {
    Guarded("animation", &player,
            [&] { player.Advance(player._realTime ? Time::RealDelta() : Time::Delta()); });
  });
}

}  // namespace engine

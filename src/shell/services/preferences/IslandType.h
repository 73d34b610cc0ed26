#pragma once

// The islands and garages of the vehicle games. The numbers are stored, and the names are parts of
// the cars' scene names.
enum class IslandType {
  None,
  BoatTransformers,
  BoatSuperhero,
  BoatPirate,
  BoatIndustrial,
  BoatStandart,
  Standart,
  Bonus,
  Christmas,
  City,
  Halloween,
  Monstertrucks,
  Special,
  Zoo,
  PlaneStandart = 19,
  PlaneHelicopter,
  PlaneFuture,
  PlaneSuperhero,
  PlaneWonderPlane,
};

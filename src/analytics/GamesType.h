// The names of these values go into events and stored keys, and their numbers into data: neither
// may change. A new game appends its value to GamesType after ComingSoon (scripts/new_game.py does
// it), so that the numbers of those before it stay.
#pragma once

// clang-format off
enum class GamesType {
  MainMenu, ColoringGame, CarsGame, BoatsGame, PuzzleGame, LullabyGame, SortingGame,
  PuzzleYarroGame, PenguinMathGame, FairyTailsGame, FarmGame, DinoGame, ShapeGame, PlanesGame,
  DressingGame, Spellnook, Cooking, ColoringByCode, ComingSoon,
};
// A value put in before ComingSoon would renumber those after it.
static_assert(static_cast<int>(GamesType::ComingSoon) == 18);

enum class MiniGamesType {
  MainMenu,
  ColoringAnimals, ColoringOcean, ColoringTransport, ColoringWildAnimals, ColoringToys,
  ColoringSweets, ColoringHalloween,
  DinoPahicefalozavr, DinoVelociraptor, DinoPterodaktil, DinoStegozavr, DinoDiplodok,
  DinoIguanodon, DinoTiranozavr, DinoBrahiozavr, DinoOviraptor, DinoTriceratops, DinoSpinozavr,
  DinoPleziozavr, DinoAnkilozavr, DinoKompsognat, DinoDilofozavr, DinoParazaurolof,
  FarmRandom, FarmFarm, FarmWild, FarmForest, FarmGrass, FarmRefrigirator,
  PuzzleYarroPolice, PuzzleYarroFireTruck, PuzzleYarroIceCream, PuzzleYarroBoat, PuzzleYarroTaxi,
  PuzzleYarroSportCar, PuzzleYarroBus,
  LullabyRaccoon, LullabyPanda, LullabyCat, LullabyGiraffe, LullabyRabbit, LullabyTiger,
  LullabyMonkey, LullabyFoxy,
  SortingAnimals, SortingCategories, SortingSizes,
  PuzzleBunny, PuzzleDoll, PuzzleCar, PuzzleHorse, PuzzleHouse, PuzzlePlane, PuzzleRobot,
  PuzzleMonkey,
  SpellnookMenu, SpellnookMagicWands, SpellnookCrystals, SpellnookDressing, SpellnookFlight,
  SpellnookPotions,
};
// clang-format on

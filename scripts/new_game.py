#!/usr/bin/env python3
"""Lays out an empty game: its code folder under src/games/ and its pack under assets/, with its
platform on the ring, its row on the downloads page and, if asked, its ride in the park.

  scripts/new_game.py boats Boats BoatsGame --ring 95 --downloads 45 [--ride 85] [--new 40]

The numbers place it among the other games (docs/architecture.md, "Adding a game"). It writes no
file that is there already, and edits none outside the two folders but one: a GamesType that
src/analytics/GamesType.h does not hold yet is appended there, after ComingSoon, where the numbers
of the values before it stay as they are.
"""

import argparse
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
LANGUAGES = ["en", "ru", "de", "es", "it", "pt", "fr", "nl", "sv"]


def files(name, title, games_type, ring, downloads, ride, new):
    pack = f"assets/{name}"
    scene = f"{title}Menu"
    joins = f"ring: {ring}" + (f", newSigns: {new}" if new is not None else "")
    # A new game shines with a "new" sign on the ring and in the park alike.
    is_new = ", isNewForCurrentVersion: true" if new is not None else ""
    names = ", ".join(f'{code}: "{title}"' for code in LANGUAGES)
    laid = {
        f"src/games/{name}/CMakeLists.txt":
            "zolt_library(USES engine/* core kit shell/services TEST_USES support)\n",
        f"src/games/{name}/{title}Sun.cpp": f'''#include "engine/Engine.h"

namespace {title} {{

// The sun of the empty game, which waves when it is tapped.
class {title}Sun : public Component {{
 public:
  void Wave() {{ Waved(); }}

  Event<> Waved;

  ENGINE_COMPONENT({title}Sun, Component, Fields(Waved), Operations(Wave));
}};

}}  // namespace {title}
''',
        f"{pack}/pack.yaml": "# Downloaded when the child first opens it.\nshipped: false\n",
        f"{pack}/{scene}.scene.yaml": f'''# {title}: a sun that waves when it is tapped.
- name: Camera
  tag: MainCamera
  position: [0, 0, -10]
  components: [Camera: {{size: 5, background: $sky}}, ColliderRaycaster, EventSystem]
- name: Ground
  position: [0, -4]
  components: [SpriteRenderer: {{sprite: ground/meadow, size: [24, 4], sortingLayer: Background}}]
- name: Sun
  position: [0, 1]
  components:
    - SpriteRenderer: {{sprite: "picture:sun-with-face", size: 3.2}}
    - CircleCollider: {{radius: 1.6}}
    - Animation: {{autoPlay: false, clips: {{Wave: {{seconds: 0.8, offsets: {{rotation: [0, 14, -14, 0]}}}}}}}}
    - EventTrigger: {{Click: [call: {title}.{title}Sun.Wave]}}
    - {title}.{title}Sun: {{Waved: [{{call: Animation.Play, with: Wave}}]}}
- template: HomeButton
''',
        f"{pack}/into/menu/ring/{title}.template.yaml": f'''# The place of {title} on the ring.
template: Platform
name: Platform.{title}
gathered: {{{joins}}}
components:
  - GamePlatform: {{game: {{labelReference: {name}, gamesType: {games_type}}}, sceneToLoad: {scene}}}
  - MenuContentView: {{gamesType: {games_type}}}
  - NewContentGamePlatform: {{newContentData: {{gameType: {games_type}}}{is_new}}}
overrides:
  Island/Stage/Scenery: {{children: [template: islands/{title}]}}
  # What swims in the sea before it.
  Sea/Swimmer: {{components: [SpriteRenderer: {{sprite: props/tropical-fish}}]}}
''',
        f"{pack}/into/menu/islands/{title}.template.yaml": f'''# {title}'s island: a sun over a meadow.
name: {title}
components: [SpriteRenderer: {{sprite: ground/meadow}}]
children:
  - name: Sun
    position: [0, 1.6]
    components:
      - SpriteRenderer: {{sprite: "picture:sun-with-face", size: 2}}
      - Animation: {{clip: Sway}}
''',
        f"{pack}/into/parents/downloads/{title}.template.yaml": f'''# The row of {title} on the downloads page.
template: PackRow
name: {title}
gathered: {{downloads: {downloads}}}
components: [SettingsGameItem: {{game: {{labelReference: {name}, gamesType: {games_type}}}}}]
overrides:
  Name: {{components: [Localize: {{term: parents_game_{name}}}]}}
  DeleteView: {{components: [ContentCacheClearer: {{labelReference: {name}, gamesType: {games_type}}}]}}
''',
        f"{pack}/into/parents/downloads/{title}.terms.yaml":
            f"# The name of {title} on the downloads page. Translate each.\n"
            f"parents_game_{name}: {{{names}}}\n",
    }
    if ride is not None:
        laid[f"{pack}/into/park/rides/{title}.template.yaml"] = f'''# {title}'s ride. It dances while the train stands by, and a tap opens it.
template: Ride
gathered: {{rides: {ride}}}
name: {title}Ride
scale: 0.8
components:
  - AttractionBrio: {{id: {name}, gamesType: {games_type}}}
  - GamePlatformBrio:
      {{buttons: //Badge, game: {{labelReference: {name}, gamesType: {games_type}}}, sceneToLoad: {scene}, newContentGamePlatform: .,
       SceneLoadInvoked: [{{call: NewContentGamePlatform.OnEntered}}]}}
  - NewContentGamePlatform: {{view: ., newContentData: {{gameType: {games_type}}}{is_new}}}
  - NewContentItemView: {{markerTemplate: {{object: //New}}, objectsToEnable: [//Glitter]}}
  - AttractionScaleContoller: {{maxScaleMultiplier: 1.25}}
  - AttractionLayerController: {{attration: .}}
overrides:
  Stop: {{components: [AttractionAnimator: {{attraction: ..}}]}}
  Stage:
    components: [EventTrigger: {{Click: [{{target: .., call: Attraction.OnClick}}]}}]
    children: [template: islands/{title}]
'''
    return laid


GAMES_TYPE_FILE = "src/analytics/GamesType.h"


def with_games_type(header, games_type):
    """The header with `games_type` appended to GamesType, or as it is when it holds it already."""
    enum = re.search(r"enum class GamesType \{(.*?)\n\};", header, re.S)
    if not enum:
        sys.exit(f"new_game: {GAMES_TYPE_FILE} has no GamesType")
    if games_type in re.findall(r"\w+", enum.group(1)):
        return header
    return header[:enum.end(1)] + f"\n  {games_type}," + header[enum.end(1):]


def main():
    options = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    options.add_argument("name", help="the folder's and the pack's name: boats")
    options.add_argument("title", help="the name of its classes and objects: Boats")
    options.add_argument("games_type", help="its value of GamesType: BoatsGame")
    options.add_argument("--ring", type=int, required=True, help="its number on the ring")
    options.add_argument("--downloads", type=int, required=True, help="its number on the downloads page")
    options.add_argument("--ride", type=int, help="its number in the park, if it has a ride")
    options.add_argument("--new", type=int, help="its number among the 'new' signs, if it is new")
    options.add_argument("--root", type=Path, default=ROOT,
                         help="the folder that holds src/ and assets/, by default this checkout")
    args = options.parse_args()
    laid = files(args.name, args.title, args.games_type, args.ring, args.downloads, args.ride, args.new)
    taken = [path for path in laid if (args.root / path).exists()]
    if taken:
        sys.exit(f"new_game: {', '.join(taken)} is there already")
    if not re.fullmatch(r"[A-Z]\w*", args.games_type):
        sys.exit(f"new_game: '{args.games_type}' is no name for a GamesType value")
    types = args.root / GAMES_TYPE_FILE
    header = types.read_text()
    for path, text in laid.items():
        (args.root / path).parent.mkdir(parents=True, exist_ok=True)
        (args.root / path).write_text(text)
        print(path)
    if (appended := with_games_type(header, args.games_type)) != header:
        types.write_text(appended)
        print(f"{GAMES_TYPE_FILE}: {args.games_type}")


main()

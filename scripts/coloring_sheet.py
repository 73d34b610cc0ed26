#!/usr/bin/env python3
"""Opens every picture of colour by numbers in every mode, at 4:3, 16:9 and 19.5:9, and lays the
shots on one sheet a mode: a row a picture, its three shapes side by side.

    scripts/coloring_sheet.py [FOLDER]

The sheets go to FOLDER (default /tmp/zolt-coloring), the shots to FOLDER/shots and the app's logs
and data to FOLDER/data. Each picture's numbers are read from the screen as well: two whose boxes
cross, or one that is not on the easel, are printed, and so is a picture that could not be opened;
the command then exits with status 1.
"""

import argparse
import os
import shutil
import sys
from pathlib import Path

import scene_sheet
from scene_sheet import App, Child, Unreached, compose, shrink_all

ROOT = Path(__file__).resolve().parent.parent
SIZES = [(1024, 768), (1280, 720), (1560, 720)]
MODES = ["Numbers", "Sums", "Differences", "Sums or differences"]
PICTURES = 10


def labels(app):
    return [thing for thing in app.look()["objects"]
            if thing["path"].endswith("/Label") and thing.get("text")]


def crossing(a, b):
    """A text's box is as high as its line; its figures take the middle half of it."""
    ax, ay, aw, ah = a["rect"]
    bx, by, bw, bh = b["rect"]
    ay, ah, by, bh = ay + ah / 4, ah / 2, by + bh / 4, bh / 2
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def inside(rect, frame):
    x, y, w, h = rect
    fx, fy, fw, fh = frame
    return fx <= x and fy <= y and x + w <= fx + fw and y + h <= fy + fh


def bring_into_view(app, tile, width):
    """Turns the row of pictures leftwards until the tile stands inside the screen."""
    for _ in range(PICTURES * 2):
        look = app.look()
        thing = app.seen(f"Tiles/Tile{tile}", look)
        if thing and 0 < thing["rect"][0] and thing["rect"][0] + thing["rect"][2] < width:
            return
        row = next(t for t in look["objects"] if "/Tiles/Tile" in t["path"])
        x, y = width * 0.7, row["rect"][1] + row["rect"][3] / 2
        app.do(f"drag {x:.0f},{y:.0f} {x - width * 0.25:.0f},{y:.0f} 0.8", "wait 0.8")
    raise Unreached(f"Tile{tile} never came into view")


def tour(zolt, folder, size, problems):
    name = f"{size[0]}x{size[1]}"
    data = folder / "data" / name
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    app = App(zolt, data, size, folder / "data" / f"{name}.log")
    taken = {}
    try:
        child = Child(app)
        child.await_menu()
        child.open("ColoringByCode", "ColoringByCode")
        app.do("until visible Tile1", "wait 2.5")
        for mode, mode_name in enumerate(MODES):
            app.do(f"tap Mode{mode + 1}", "wait 1")
            for tile in range(1, PICTURES + 1):
                place = f"{mode_name}: picture {tile}"
                try:
                    bring_into_view(app, tile, size[0])
                    app.do(f"tap Tiles/Tile{tile}", "until visible Paint1/Number", "wait 2.5")
                    shot = folder / "shots" / f"{name}-mode{mode + 1}-picture{tile}.png"
                    app.do(f"shot {shot}")
                    taken[place] = shot
                    shown = labels(app)
                    easel = app.rect_of("Frame/Easel")
                    for i, a in enumerate(shown):
                        if not inside(a["rect"], easel):
                            problems.append(f"{place} at {name}: '{a['text']}' is off the easel")
                        for b in shown[i + 1:]:
                            if crossing(a, b):
                                problems.append(
                                    f"{place} at {name}: '{a['text']}' crosses '{b['text']}'")
                    app.do("back", "until visible Mode1", "wait 1.5")
                except Unreached as error:
                    problems.append(f"{place} at {name}: {error}")
                    app.do("wait 1")
                    if not app.sees("Mode1"):
                        app.do("back", "until visible Mode1", "wait 1.5")
    except Unreached as error:
        problems.append(f"at {name}: {error}")
    finally:
        app.close()
    return taken


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", nargs="?", default="/tmp/zolt-coloring", type=Path)
    parser.add_argument("--zolt", default=ROOT / "build" / "zolt", type=Path)
    options = parser.parse_args()
    if not os.access(options.zolt, os.X_OK):
        parser.error(f"{options.zolt} is not built: ninja -C build")
    folder = options.folder.resolve()
    (folder / "shots").mkdir(parents=True, exist_ok=True)

    problems, taken = [], {}
    for size in SIZES:
        print(f"Touring at {size[0]}x{size[1]} ...", flush=True)
        taken[size] = tour(options.zolt, folder, size, problems)

    scene_sheet.SIZES = SIZES
    for mode, mode_name in enumerate(MODES):
        places = [f"{mode_name}: picture {tile}" for tile in range(1, PICTURES + 1)]
        jobs = {(place, size): taken[size][place]
                for place in places for size in SIZES if place in taken[size]}
        path = folder / f"{mode + 1:02d}-{scene_sheet.slug(mode_name)}.png"
        compose(path, places, shrink_all(jobs, 240), 240)
        print(path)

    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

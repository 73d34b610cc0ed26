#!/usr/bin/env python3
"""Takes the README's pictures from the running app, as a child reaches each place.

    scripts/readme_pictures.py [FOLDER] [--only NAME ...]

Each picture is shot at its size from a fresh data folder (whatever a place needs is downloaded
from the app's own service), shrunk to 480 pixels across and written to FOLDER/NAME.png, by default
docs/screens. A place that could not be reached is printed with the reason, and the command then
ends with status 1. Run `ninja -C build` first.
"""

import argparse
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from scene_sheet import App, Child, Unreached, read_png, scale_down, tap_at, tiles, write_png  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
WIDE, SQUARE = (1560, 720), (1024, 768)
WIDTH = 480


def menu(app, child):
    app.do("wait 1.5")


def bookcase(app, child):
    child.open("Tales", "TalesShelf")
    app.do("until gone LoadingScreen", "wait 1.5")


def farm_shelf(app, child):
    child.open("Farm", "FarmShelf")
    app.do("until gone LoadingScreen", "wait 1.5")


def book_3d(app, child):
    child.open("Tales", "TalesShelf")
    app.do("until gone LoadingScreen", "wait 1")
    # "Pip's Kite" is the third tale; the first tap fetches it, the next one opens it.
    fetched = app.data / "files" / "120-en"
    app.do(tap_at(tiles(app)[2]))
    for _ in range(60):
        if fetched.exists():
            break
        app.do("wait 0.5")
    else:
        raise Unreached("the 3D book was not fetched")
    app.do("wait 0.5", tap_at(tiles(app)[2]), "until scene Plova_Player",
           "until gone LoadingScreen", "until visible ReadToMe", "wait 1", "tap ReadToMe",
           "until visible Next", "wait 1.5", "tap Next", "wait 1.5", "tap Next", "until visible Pip",
           "wait 1.5")


def sizes(app, child):
    """The shelf of toys, every toy sorted by its size, as the finale begins."""
    child.open("Sizes", "SizesMenu")
    app.do("wait 1", "tap Tile.Shelf", "until scene Sizes", "until gone LoadingScreen", "wait 1")
    for toy in ("Bear", "Ball", "Duck"):
        for size in (1, 2, 3):
            x, y, w, h = app.rect_of(f"{toy}{size}Shadow")
            app.do(f"drag {toy}{size} {x + w / 2:.0f},{y + h / 2:.0f} 0.4", "wait 0.5")
    app.do("until visible Restart", "wait 0.5")


def boats(app, child):
    """A pirate's boat at sea, leaving its port."""
    child.open("Boats", "BoatsSelectionMenu")
    app.do("wait 1", "tap Pirate", "until scene GarageBoats", "until gone LoadingScreen", "wait 1")
    press(app, "RaceButton", "Ui/Right")
    app.do("tap RaceButton", "until scene Map", "until gone LoadingScreen", "wait 1",
           "tap PortPirate", "until scene Boats", "until gone LoadingScreen", "wait 5")


def planes(app, child):
    """The biplane up in the sky."""
    child.open("Planes", "OutDoor")
    app.do("wait 1", "tap City", "wait 1.5", "tap Biplane/Item",
           "until scene PaintingGarageIndoorPlanes", "until gone LoadingScreen", "wait 1")
    press(app, "RaceButton", "Ui/Right")
    app.do("tap Ui/Race/RaceButton", "until scene Planes", "until gone LoadingScreen", "wait 2",
           "tap 640,300", "wait 3")


def cars(app, child):
    """The racing car at the start of the spooky town's race."""
    child.open("Cars", "OutDoorHD")
    app.do("wait 1", "tap RacerTile", "until scene Garage_Standart", "until gone LoadingScreen",
           "wait 3", "tap Map", "until scene Map", "wait 2", "tap SpookyTown",
           "until scene City_Halloween", "until visible Safe/Start/Button", "wait 1")


def spellnook(app, child):
    """The magic school's hall of doors."""
    child.open("Spellnook", "Spellnook")
    app.do("until visible Door.Dressing", "wait 6")


def press(app, button, step):
    """The garages' arrows lead through the paint and the parts to the race button."""
    for _ in range(8):
        if app.sees(button):
            return
        app.do(f"tap {step}", "wait 1.5")
    raise Unreached(f"{button} never showed")


# Each picture: its name, the size it is shot at, and the way to it from the ring.
PICTURES = [
    ("menu", WIDE, menu),
    ("bookcase", WIDE, bookcase),
    ("book-3d", WIDE, book_3d),
    ("farm-shelf", WIDE, farm_shelf),
    ("sizes", SQUARE, sizes),
    ("boats", WIDE, boats),
    ("planes", WIDE, planes),
    ("cars", WIDE, cars),
    ("spellnook", WIDE, spellnook),
]


def take(zolt, folder, scratch, name, size, visit):
    data = Path(scratch) / name
    app = App(zolt, data, size, Path(scratch) / f"{name}.log")
    try:
        child = Child(app)
        child.await_menu()
        visit(app, child)
        shot = Path(scratch) / f"{name}-full.png"
        app.do(f"shot {shot}")
    finally:
        app.close()
    width, height, pixels = read_png(shot)
    small = (WIDTH, WIDTH * height // width)
    write_png(folder / f"{name}.png", *small, scale_down(width, height, pixels, *small))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", type=Path, default=ROOT / "docs" / "screens")
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--only", nargs="*", choices=[name for name, _, _ in PICTURES])
    arguments = parser.parse_args()
    arguments.folder.mkdir(parents=True, exist_ok=True)
    missed = []
    with tempfile.TemporaryDirectory(prefix="zolt-pictures-") as scratch:
        for name, size, visit in PICTURES:
            if arguments.only and name not in arguments.only:
                continue
            try:
                take(arguments.build / "zolt", arguments.folder, scratch, name, size, visit)
                print(f"{name}.png")
            except Unreached as error:
                missed.append(name)
                print(f"{name}: not reached: {error}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())

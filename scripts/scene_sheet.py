#!/usr/bin/env python3
"""Tours every scene of the app as a child reaches it, at 4:3 and at a wide shape, and lays the two
screenshots of each place side by side on a few contact sheets.

    scripts/scene_sheet.py [FOLDER] [--only SHEET ...]

The sheets are written to FOLDER (default /tmp/zolt-sheet), with the shots themselves under
FOLDER/shots and the app's logs and data under FOLDER/data. Places that could not be reached are
printed with the reason, and the command then exits with status 1.
"""

import argparse
import concurrent.futures
import json
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import time
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
SIZES = [(1024, 768), (1560, 720)]
# Real seconds that one driver command may take; `until` gives up after 60 s of app time.
ANSWER_SECONDS = 240
SHEET_LIMIT = 2_000_000


class Unreached(Exception):
    pass


# ------------------------------------------------------------------------------------------------
# The app, driven one command a line.


class App:
    def __init__(self, zolt, data, size, log, options=()):
        self.data = data
        command = [str(zolt), "--headless", "--drive", "--seed", "1", "--data-dir", str(data),
                   "--size", f"{size[0]}x{size[1]}", *options]
        self._log = open(log, "ab")
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         stderr=self._log, cwd=ROOT)
        self._buffer = b""

    def close(self):
        if self._process.poll() is None:
            try:
                self._process.stdin.close()
                self._process.wait(20)
            except (OSError, subprocess.TimeoutExpired):
                self._process.kill()
                self._process.wait()
        self._log.close()

    def try_(self, command):
        try:
            self._process.stdin.write(command.encode() + b"\n")
            self._process.stdin.flush()
        except OSError:
            raise Unreached(f"the app ended before '{command}'")
        deadline = time.monotonic() + ANSWER_SECONDS
        fd = self._process.stdout.fileno()
        while b"\n" not in self._buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Unreached(f"no answer to '{command}' in {ANSWER_SECONDS} s")
            chunk = os.read(fd, 1 << 16)
            if not chunk:
                raise Unreached(f"the app ended at '{command}'")
            self._buffer += chunk
        line, self._buffer = self._buffer.split(b"\n", 1)
        return json.loads(line)

    def do(self, *commands):
        answer = None
        for command in commands:
            answer = self.try_(command)
            if not answer.get("ok"):
                raise Unreached(f"'{command}': {answer.get('error')}")
        return answer

    def look(self):
        return self.do("look")

    def seen(self, target, look=None):
        for thing in (look or self.look())["objects"]:
            if thing["path"] == target or thing["path"].endswith("/" + target):
                return thing
        return None

    def sees(self, target, look=None):
        return self.seen(target, look) is not None

    def rect_of(self, target):
        thing = self.seen(target)
        if thing is None:
            raise Unreached(f"'{target}' is not to be seen")
        return thing["rect"]

    def scene(self):
        return self.look()["scene"]


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def tap_at(rect):
    x, y = centre(rect)
    return f"tap {x:.0f},{y:.0f}"


# ------------------------------------------------------------------------------------------------
# The ways a child and a parent go, as the journeys go them.


class Child:
    FOAM = re.compile(r".*/Platform\.(\w+)/Island/Stage/Foam")
    SUM = re.compile(r"(\d+)\s*([+-])\s*(\d+)\s*=")

    def __init__(self, app):
        self.app = app

    def await_menu(self):
        self.app.do("until scene Menu", "until gone LoadingScreen", "wait 1")
        look = self.app.look()
        if self.app.sees("Accept", look):
            self.app.do("tap Accept", "until gone Accept", "wait 0.5")
        if self.app.sees("RatePopup/Panel/Close", look):
            self.app.do("tap RatePopup/Panel/Close", "until gone RatePopup", "wait 0.5")

    def centred_platform(self):
        middle = centre(self.app.rect_of("/Sky"))[0]
        for thing in self.app.look()["objects"]:
            match = self.FOAM.fullmatch(thing["path"])
            if match and abs(centre(thing["rect"])[0] - middle) < 4:
                return match[1]
        return ""

    def turn_to(self, platform):
        for _ in range(20):
            if self.centred_platform() == platform:
                return
            # Platforms are half the screen's height apart; the drag is too slow to coast on.
            x, y = centre(self.app.rect_of("/Sky"))
            self.app.do(f"drag {x - y / 2:.0f},{y:.0f} {x + y / 2:.0f},{y:.0f} 1.2", "wait 0.6")
        raise Unreached(f"the ring has no platform {platform}")

    @staticmethod
    def badge(platform, state):
        return f"Platform.{platform}/Island/Stage/Sign/Badge/{state}"

    def download(self, platform):
        self.turn_to(platform)
        if not self.app.sees(self.badge(platform, "Play")):
            self.app.do(f"tap Platform.{platform}", "until visible " + self.badge(platform, "Play"),
                        "wait 0.6")

    def open(self, platform, scene, on_the_way=None):
        self.download(platform)
        self.app.do(f"tap Platform.{platform}")
        if on_the_way:
            on_the_way()
        self.app.do(f"until scene {scene}", "until gone LoadingScreen")

    def home(self):
        """Back to the ring from wherever the child is, by Home or the back key."""
        for _ in range(4):
            if self.app.scene() == "Menu":
                break
            self.app.do("tap Home" if self.app.sees("Home") else "back", "wait 1.5")
        self.await_menu()

    def pass_the_gate(self):
        look = self.app.look()
        for thing in look["objects"]:
            match = self.SUM.fullmatch(thing.get("text") or "")
            if not match:
                continue
            a, b = int(match[1]), int(match[3])
            answer = str(a + b if match[2] == "+" else a - b)
            for button in look["objects"]:
                if (button.get("text") or "") == answer:
                    self.app.do(tap_at(button["rect"]), "wait 1.5")
                    return
        raise Unreached("the gate's sum is not to be seen")


# ------------------------------------------------------------------------------------------------
# The places. Each visit starts at the ring and names, in order, the places it shows.

FAMILIES = [
    ("Puzzles", ["Robot", "Car", "House"]),
    ("Sizes", ["Shelf", "Garden"]),
    ("Lullaby", ["Panda", "Cat", "Bunny"]),
    ("Categories", ["Kitchen", "Harbour"]),
    ("Animals", ["Farm", "Savanna"]),
]


def first_start(tour):
    """From the first start on an empty folder; it must be the first visit of a run."""
    app = tour.app
    tour.capture("Start screen")
    app.do("until scene Menu", "until gone LoadingScreen", "wait 1")
    if not app.sees("Accept"):
        raise Unreached("the first start asked for no terms")
    tour.capture("First start: the terms")
    app.do("tap Accept", "until gone Accept", "wait 1.2")
    tour.capture("Round menu")

    def catch_loading():
        for _ in range(30):
            app.do("wait 0.05")
            if app.sees("LoadingScreen"):
                tour.capture("Loading a game")
                return
        raise Unreached("no loading screen showed")

    tour.child.open("Puzzles", "PuzzlesMenu", catch_loading)


def quit_question(tour):
    tour.app.do("back", "until visible Quit", "wait 0.6")
    tour.capture("Round menu: the quit question")
    tour.app.do("tap Stay", "until gone Quit", "wait 0.5")


def family_visits(platform, games):
    menu = f"{platform}Menu"

    def menu_visit(tour):
        tour.child.open(platform, menu)
        tour.app.do("wait 1.2")
        tour.capture(f"{platform} menu")

    visits = [(platform, [f"{platform} menu"], menu_visit)]
    for game in games:
        def game_visit(tour, game=game):
            tour.child.open(platform, menu)
            tour.app.do("wait 1", f"tap Tile.{game}", f"until scene {platform}",
                        "until gone LoadingScreen", "wait 2")
            tour.capture(f"{platform}: {game}")
        visits.append((platform, [f"{platform}: {game}"], game_visit))
    return visits


def dressing(tour):
    app = tour.app
    tour.child.open("Dressing", "Dressing")
    app.do("until visible Choose.Cat", "wait 0.5")
    tour.capture("Dressing: choosing a hero")
    app.do("tap Choose.Cat", "until visible Hats/Clothes/Santa", "until gone LoadingScreen",
           "wait 1")
    tour.capture("Dressing: the cat's room")


def park(tour):
    tour.child.open("Park", "BrioA_Menu")
    # The park tours by itself before it takes touches.
    tour.app.do("wait 6", "until gone Blocker", "wait 0.5")
    tour.capture("Park")


def shelf(platform, scene, place):
    def visit(tour):
        tour.child.open(platform, scene)
        tour.app.do("until gone LoadingScreen", "wait 1")
        tour.capture(place)
    return visit


def tiles(app):
    return [thing["rect"] for thing in app.look()["objects"]
            if thing["path"].endswith("/Books/BookTile(Clone)")]


def flat_book(tour):
    app = tour.app
    tour.child.open("Tales", "TalesShelf")
    app.do("until gone LoadingScreen", "wait 1")
    # The shipped tale comes first on the bookcase.
    app.do(tap_at(tiles(app)[0]), "until scene Plova_Player", "until gone LoadingScreen",
           "until visible Title", "wait 1")
    tour.capture("Flat book: its cover")
    app.do("tap ReadMyself", "until visible butterfly", "wait 1.5")
    tour.capture("Flat book: a page")


def book_3d(tour):
    app = tour.app
    tour.child.open("Tales", "TalesShelf")
    app.do("until gone LoadingScreen", "wait 1")
    # "Pip's Kite" is the third tale; the first tap fetches it, the next one opens it.
    third = tiles(app)[2]
    fetched = app.data / "files" / "120-en"
    if not fetched.exists():
        app.do(tap_at(third))
        for _ in range(60):
            if fetched.exists():
                break
            app.do("wait 0.5")
        else:
            raise Unreached("the 3D book was not fetched")
        app.do("wait 0.5")
    app.do(tap_at(third), "until scene Plova_Player", "until gone LoadingScreen",
           "until visible ReadToMe", "wait 1")
    tour.capture("3D book: its cover")
    app.do("tap ReadToMe", "until visible Next", "wait 1.5")
    tour.capture("3D book: on its table")
    # The cover turns first; the second page stands up from the book.
    app.do("tap Next", "wait 1.5", "tap Next", "until visible Pip", "wait 1.5")
    tour.capture("3D book: the pop-up page")


def screen_point(tour, across, down):
    """A point at these fractions of the screen, as a tap's target."""
    return f"{tour.size[0] * across:.0f},{tour.size[1] * down:.0f}"


def hold_ahead(tour, start, seconds, caption):
    """Taps `start` and holds a finger ahead, at the right of the screen, as a child who drives
    does; captures `caption` after so many seconds. The finger stays down: returns its point."""
    ahead = screen_point(tour, 0.93, 0.55)
    tour.app.do(f"tap {start}", "wait 1", f"touch 0 down {ahead}", f"wait {seconds}")
    tour.capture(caption)
    return ahead


def press_until(tour, target, button, presses=6):
    """Taps `button` until `target` shows, as a child who turns a garage's row does."""
    for _ in range(presses):
        if tour.app.sees(target):
            return
        tour.app.do(f"tap {button}", "wait 1.5")
    raise Unreached(f"'{target}' never showed")


def planes(tour):
    app = tour.app
    tour.child.open("Planes", "OutDoor")
    app.do("wait 1")
    tour.capture("Planes: the yard")
    app.do("tap Candy", "wait 1.5")
    tour.capture("Planes: a garage's row")
    app.do("tap City", "wait 1.5", "tap Biplane/Item", "until scene PaintingGarageIndoorPlanes",
           "until gone LoadingScreen", "wait 1")
    tour.capture("Planes: the painting garage")
    press_until(tour, "RaceButton", "Ui/Right")
    app.do("tap Ui/Race/RaceButton", "until scene Planes", "until gone LoadingScreen", "wait 3")
    tour.capture("Planes: the hangar")
    sky = screen_point(tour, 0.5, 0.4)
    app.do(f"tap {sky}", "wait 2", f"tap {sky}", "wait 5")
    tour.capture("Planes: in the sky")


def cars(tour):
    app = tour.app
    tour.child.open("Cars", "OutDoorHD")
    app.do("wait 2")
    tour.capture("Cars: the yard")
    app.do("tap RacerTile", "until scene Garage_Standart", "wait 4")
    tour.capture("Cars: the garage")
    app.do("tap Map", "until scene Map", "wait 3")
    tour.capture("Cars: the map")
    app.do("tap SpookyTown", "until scene City_Halloween", "until visible Safe/Start/Button",
           "wait 0.5")
    tour.capture("Cars: the start")
    ahead = hold_ahead(tour, "Safe/Start/Button", 3, "Cars: the race")
    app.do("until visible Photo/Frame/Picture", "wait 1")
    tour.capture("Cars: the photo")
    app.do(f"touch 0 up {ahead}")


def boats(tour):
    app = tour.app
    tour.child.open("Boats", "BoatsSelectionMenu")
    app.do("wait 1")
    tour.capture("Boats: choosing a boat")
    app.do("tap Superhero", "until scene GarageBoats", "until gone LoadingScreen", "wait 1")
    tour.capture("Boats: the garage")
    press_until(tour, "Ui/Race/RaceButton", "Ui/Right")
    app.do("tap Ui/Race/RaceButton", "until scene Map", "until gone LoadingScreen", "wait 1")
    tour.capture("Boats: the chart")
    app.do("tap Routes/PortPirate", "until scene Boats", "until gone LoadingScreen", "wait 4")
    tour.capture("Boats: the port")
    ahead = hold_ahead(tour, "Ui/Start/Button", 6, "Boats: at sea")
    app.do(f"touch 0 up {ahead}")


def kitchen(tour):
    app = tour.app
    tour.child.open("Cooking", "Cooking")
    app.do("wait 1.5")
    tour.capture("Kitchen: its rooms")
    for room, place in [("SoupRoom", "soup"), ("IceCreamRoom", "ice cream"), ("BarRoom", "bar")]:
        app.do(f"tap Menu/{room}", "wait 1.5")
        tour.capture(f"Kitchen: the {place}")
        app.do("tap Buttons/Safe/Back", "wait 1.5")


def shapes(tour):
    app = tour.app
    tour.child.open("Shapes", "Game_Shapes_MainMenu")
    app.do("wait 1")
    tour.capture("Shapes: the menu")
    app.do("tap Colors", "until scene Game_Shapes_MainGame", "wait 3.5")
    tour.capture("Shapes: a level")


def school(tour):
    app = tour.app
    tour.child.open("Spellnook", "Spellnook")
    app.do("wait 8")
    tour.capture("School: the hall")
    # The door of the potions is left of the hero, in view after a few of the arrow's steps.
    # Its sign tells: the glow round a door can show a sliver of it while the door is still beyond
    # the screen's edge.
    for _ in range(12):
        if app.sees("Door.Potions/Sign"):
            x, _, w, _ = app.rect_of("Door.Potions/Sign")
            if x > 0 and x + w < tour.size[0]:
                break
        app.do("tap ScrollLeft", "wait 1.5")
    app.do("tap Door.Potions/Sign", "wait 3")
    tour.capture("School: the potions")
    # The rooms lead back to the hall, whose Home leads to the ring.
    app.do("back", "until visible Room", "wait 1.5")


def colouring(tour):
    app = tour.app
    tour.child.open("Coloring", "ColoringMenu")
    app.do("wait 0.8")
    tour.capture("Colouring: the books")
    app.do("tap Animals", "wait 1.7")
    tour.capture("Colouring: the animals")
    app.do("tap Cat", "until scene PaintPicture", "until gone LoadingScreen", "wait 0.5")
    tour.capture("Colouring: a page")
    start, end = screen_point(tour, 0.4, 0.42), screen_point(tour, 0.55, 0.53)
    app.do("tap spring", "wait 0.4", f"drag {start} {end} 0.5", "wait 0.5")
    tour.capture("Colouring: a page painted")


def colour_by_numbers(tour):
    app = tour.app
    tour.child.open("ColoringByCode", "ColoringByCode")
    app.do("until visible Tile3", "wait 2.5")
    tour.capture("Colour by numbers: the pictures")
    app.do("tap Tile3", "until visible Paint1/Number", "wait 1")
    tour.capture("Colour by numbers: a picture")


def parents(tour):
    app = tour.app
    app.do("tap Settings", "wait 1")
    tour.capture("Parents' gate")
    tour.child.pass_the_gate()
    app.do("until visible SettingsTab", "wait 0.5")
    tour.capture("Parents: settings")
    app.do("tap DownloadsTab", "wait 1")
    tour.capture("Parents: downloads")
    app.do("tap AccountTab", "wait 1")
    tour.capture("Parents: account")
    app.do("tap Anonymous/SignUp", "until visible Consent", "wait 0.6")
    tour.capture("Parents: sign-up form")


def visits():
    """(sheet, places, visit), in the order of the tour."""
    tour = [("Start", ["Start screen", "First start: the terms", "Round menu", "Loading a game"],
             first_start),
            ("Start", ["Round menu: the quit question"], quit_question)]
    for platform, games in FAMILIES:
        tour += family_visits(platform, games)
    tour += [
        ("Play", ["Dressing: choosing a hero", "Dressing: the cat's room"], dressing),
        ("Play", ["Park"], park),
        ("Planes", ["Planes: the yard", "Planes: a garage's row", "Planes: the painting garage",
                    "Planes: the hangar", "Planes: in the sky"], planes),
        ("Cars", ["Cars: the yard", "Cars: the garage", "Cars: the map", "Cars: the start",
                  "Cars: the race", "Cars: the photo"], cars),
        ("Boats", ["Boats: choosing a boat", "Boats: the garage", "Boats: the chart",
                   "Boats: the port", "Boats: at sea"], boats),
        ("Kitchen", ["Kitchen: its rooms", "Kitchen: the soup", "Kitchen: the ice cream",
                     "Kitchen: the bar"], kitchen),
        ("Shapes", ["Shapes: the menu", "Shapes: a level"], shapes),
        ("School", ["School: the hall", "School: the potions"], school),
        ("Colouring", ["Colouring: the books", "Colouring: the animals", "Colouring: a page",
                       "Colouring: a page painted"], colouring),
        ("Numbers", ["Colour by numbers: the pictures", "Colour by numbers: a picture"],
         colour_by_numbers),
        ("Shelves", ["Bookcase of tales"], shelf("Tales", "TalesShelf", "Bookcase of tales")),
        ("Shelves", ["Dinosaur shelf"], shelf("Dinosaurs", "DinosaursShelf", "Dinosaur shelf")),
        ("Shelves", ["Farm shelf"], shelf("Farm", "FarmShelf", "Farm shelf")),
        ("Books", ["Flat book: its cover", "Flat book: a page"], flat_book),
        ("Books", ["3D book: its cover", "3D book: on its table", "3D book: the pop-up page"], book_3d),
        ("Parents", ["Parents' gate", "Parents: settings", "Parents: downloads",
                     "Parents: account", "Parents: sign-up form"], parents),
    ]
    return tour


def slug(text):
    return re.sub(r"[^a-z0-9]+", "-", text.lower()).strip("-")


class Tour:
    """One run of the app at one size, over all visits, relaunching it after a visit that failed."""

    def __init__(self, zolt, folder, size):
        self.zolt, self.size = zolt, size
        name = f"{size[0]}x{size[1]}"
        self.data = folder / "data" / name
        self.shots = folder / "shots" / name
        self.log = folder / "data" / f"{name}.log"
        shutil.rmtree(self.data, ignore_errors=True)
        self.shots.mkdir(parents=True, exist_ok=True)
        self.data.mkdir(parents=True)
        self.log.unlink(missing_ok=True)
        self.app = None
        self.taken = {}

    def launch(self):
        if self.app:
            self.app.close()
        self.app = App(self.zolt, self.data, self.size, self.log)
        self.child = Child(self.app)

    def capture(self, place):
        path = self.shots / f"{slug(place)}.png"
        path.unlink(missing_ok=True)
        self.app.do(f"shot {path}")
        self.taken[place] = path

    def run(self, chosen):
        """Returns {place: reason} for the places not reached."""
        missed = {}
        self.launch()
        launched = True
        for sheet, places, visit in chosen:
            try:
                if visit is not first_start:
                    self.child.await_menu() if launched else self.child.home()
                launched = False
                visit(self)
            except Unreached as error:
                for place in places:
                    if place not in self.taken:
                        missed[place] = str(error)
                self.launch()
                launched = True
        self.app.close()
        return missed


# ------------------------------------------------------------------------------------------------
# PNG, read and written with zlib alone. Rows are bytes of RGB.


def read_png(path):
    data = Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is no PNG")
    at, idat, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    bpp = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    previous = bytearray(stride)
    pixels = bytearray()
    for y in range(height):
        start = y * (stride + 1)
        row = unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, bpp)
        pixels += row
        previous = row
    if bpp == 4:
        rgb = bytearray(width * height * 3)
        for channel in range(3):
            rgb[channel::3] = pixels[channel::4]
        pixels = rgb
    return width, height, pixels


def unfilter(kind, row, above, bpp):
    n = len(row)
    if kind == 0:
        return row
    if kind == 2:
        return add_bytes(row, above)
    if kind == 1:
        for i in range(bpp, n):
            row[i] = (row[i] + row[i - bpp]) & 255
        return row
    if kind == 3:
        for i in range(n):
            left = row[i - bpp] if i >= bpp else 0
            row[i] = (row[i] + ((left + above[i]) >> 1)) & 255
        return row
    if kind == 4:
        for i in range(bpp):
            row[i] = (row[i] + above[i]) & 255
        for i in range(bpp, n):
            a, b, c = row[i - bpp], above[i], above[i - bpp]
            pa, pb, pc = abs(b - c), abs(a - c), abs(a + b - c - c)
            if pa <= pb and pa <= pc:
                row[i] = (row[i] + a) & 255
            elif pb <= pc:
                row[i] = (row[i] + b) & 255
            else:
                row[i] = (row[i] + c) & 255
        return row
    raise ValueError(f"unknown PNG filter {kind}")


# Byte-wise sums are done on whole rows at once: each byte gets a 16-bit lane of one big integer.


def to_lanes(row):
    spread = bytearray(2 * len(row))
    spread[1::2] = row
    return int.from_bytes(spread, "big")


def from_lanes(value, count, high=False):
    spread = value.to_bytes(2 * count, "big")
    return bytearray(spread[0::2] if high else spread[1::2])


def add_bytes(row, other):
    n = len(row)
    low = int.from_bytes(b"\x00\xff" * n, "big")
    return from_lanes((to_lanes(row) + to_lanes(other)) & low, n)


def write_png(path, width, height, pixels):
    stride = width * 3
    low = int.from_bytes(b"\x00\xff" * stride, "big")
    borrow = int.from_bytes(b"\x01\x00" * stride, "big")
    previous = 0
    filtered = bytearray()
    for y in range(height):
        row = to_lanes(pixels[y * stride:(y + 1) * stride])
        # The "up" filter: each byte less the one above it, modulo 256.
        filtered += b"\x02" + from_lanes(((row | borrow) - previous) & low, stride)
        previous = row

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n"
                           + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                           + chunk(b"IDAT", zlib.compress(bytes(filtered), 9))
                           + chunk(b"IEND", b""))


# ------------------------------------------------------------------------------------------------
# A box filter, one axis at a time, in 256ths.


def box_weights(source, target):
    """For each target pixel, [(source index, weight)] with weights that add up to 256."""
    scale = source / target
    table = []
    for i in range(target):
        start, end = i * scale, (i + 1) * scale
        parts = []
        j = int(start)
        while j < end and j < source:
            overlap = min(end, j + 1) - max(start, j)
            if overlap > 1e-9:
                parts.append([j, overlap / scale * 256])
            j += 1
        rounded = [[j, int(round(w))] for j, w in parts]
        biggest = max(rounded, key=lambda part: part[1])
        biggest[1] += 256 - sum(w for _, w in rounded)
        table.append([(j, w) for j, w in rounded if w])
    return table


def scale_down(width, height, pixels, new_width, new_height):
    stride = width * 3
    rows = [to_lanes(pixels[y * stride:(y + 1) * stride]) for y in range(height)]
    tall = bytearray()
    for parts in box_weights(height, new_height):
        tall += from_lanes(sum(rows[j] * w for j, w in parts), stride, high=True)
    # Across, the same on columns: one channel of one column is a strided slice.
    columns = [[to_lanes(tall[x * 3 + c::stride]) for c in range(3)] for x in range(width)]
    out = bytearray(new_width * new_height * 3)
    new_stride = new_width * 3
    for x, parts in enumerate(box_weights(width, new_width)):
        for c in range(3):
            value = sum(columns[j][c] * w for j, w in parts)
            out[x * 3 + c::new_stride] = from_lanes(value, new_height, high=True)
    return out


def shrink(path, height):
    width, source_height, pixels = read_png(path)
    new_width = round(width * height / source_height)
    return new_width, height, scale_down(width, source_height, pixels, new_width, height)


# ------------------------------------------------------------------------------------------------
# The sheet: a canvas with a small block font of its own.

GLYPHS = {
    "A": "01110 10001 10001 11111 10001 10001 10001",
    "B": "11110 10001 10001 11110 10001 10001 11110",
    "C": "01110 10001 10000 10000 10000 10001 01110",
    "D": "11110 10001 10001 10001 10001 10001 11110",
    "E": "11111 10000 10000 11110 10000 10000 11111",
    "F": "11111 10000 10000 11110 10000 10000 10000",
    "G": "01110 10001 10000 10111 10001 10001 01111",
    "H": "10001 10001 10001 11111 10001 10001 10001",
    "I": "01110 00100 00100 00100 00100 00100 01110",
    "J": "00111 00010 00010 00010 00010 10010 01100",
    "K": "10001 10010 10100 11000 10100 10010 10001",
    "L": "10000 10000 10000 10000 10000 10000 11111",
    "M": "10001 11011 10101 10101 10001 10001 10001",
    "N": "10001 10001 11001 10101 10011 10001 10001",
    "O": "01110 10001 10001 10001 10001 10001 01110",
    "P": "11110 10001 10001 11110 10000 10000 10000",
    "Q": "01110 10001 10001 10001 10101 10010 01101",
    "R": "11110 10001 10001 11110 10100 10010 10001",
    "S": "01111 10000 10000 01110 00001 00001 11110",
    "T": "11111 00100 00100 00100 00100 00100 00100",
    "U": "10001 10001 10001 10001 10001 10001 01110",
    "V": "10001 10001 10001 10001 10001 01010 00100",
    "W": "10001 10001 10001 10101 10101 10101 01010",
    "X": "10001 10001 01010 00100 01010 10001 10001",
    "Y": "10001 10001 01010 00100 00100 00100 00100",
    "Z": "11111 00001 00010 00100 01000 10000 11111",
    "0": "01110 10001 10011 10101 11001 10001 01110",
    "1": "00100 01100 00100 00100 00100 00100 01110",
    "2": "01110 10001 00001 00010 00100 01000 11111",
    "3": "11111 00010 00100 00010 00001 10001 01110",
    "4": "00010 00110 01010 10010 11111 00010 00010",
    "5": "11111 10000 11110 00001 00001 10001 01110",
    "6": "00110 01000 10000 11110 10001 10001 01110",
    "7": "11111 00001 00010 00100 01000 01000 01000",
    "8": "01110 10001 10001 01110 10001 10001 01110",
    "9": "01110 10001 10001 01111 00001 00010 01100",
    " ": "00000 00000 00000 00000 00000 00000 00000",
    ":": "00000 01100 01100 00000 01100 01100 00000",
    "-": "00000 00000 00000 11111 00000 00000 00000",
    "'": "00100 00100 01000 00000 00000 00000 00000",
    ".": "00000 00000 00000 00000 00000 01100 01100",
    ",": "00000 00000 00000 00000 01100 00100 01000",
    "(": "00010 00100 01000 01000 01000 00100 00010",
    ")": "01000 00100 00010 00010 00010 00100 01000",
    "/": "00000 00001 00010 00100 01000 10000 00000",
    "?": "01110 10001 00001 00010 00100 00000 00100",
}
PIXEL = 3  # the font's dot, in sheet pixels
ADVANCE = 6 * PIXEL
LINE = 10 * PIXEL
PAPER = (246, 244, 238)
INK = (40, 44, 52)
MISSING = (214, 210, 204)
GAP = 16
LABEL_WIDTH = 15 * ADVANCE


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(bytes(PAPER) * (width * height))

    def fill(self, x, y, w, h, colour):
        line = bytes(colour) * w
        for row in range(y, y + h):
            at = (row * self.width + x) * 3
            self.pixels[at:at + 3 * w] = line

    def paste(self, x, y, w, h, pixels):
        for row in range(h):
            at = ((y + row) * self.width + x) * 3
            self.pixels[at:at + 3 * w] = pixels[row * w * 3:(row + 1) * w * 3]

    def text(self, x, y, text):
        for index, letter in enumerate(text.upper()):
            rows = GLYPHS.get(letter, GLYPHS["?"]).split()
            for r, bits in enumerate(rows):
                for c, bit in enumerate(bits):
                    if bit == "1":
                        self.fill(x + index * ADVANCE + c * PIXEL, y + r * PIXEL, PIXEL, PIXEL, INK)


def wrap(text, width):
    lines, line = [], ""
    for word in text.split():
        if line and len(line) + 1 + len(word) > width:
            lines.append(line)
            line = word
        else:
            line = f"{line} {word}".strip()
    return lines + [line]


def compose(path, places, shots, height):
    """Writes one sheet: a row for each place with its shot at each size, all `height` high."""
    widths = [round(w * height / h) for w, h in SIZES]
    width = GAP + LABEL_WIDTH + sum(GAP + w for w in widths) + GAP
    top = GAP + LINE
    canvas = Canvas(width, top + len(places) * (height + GAP) + GAP)
    x = GAP + LABEL_WIDTH
    for (w, h), column in zip(SIZES, widths):
        canvas.text(x + GAP, GAP, f"{w} x {h}")
        x += GAP + column
    for row, place in enumerate(places):
        y = top + GAP + row * (height + GAP)
        for line, words in enumerate(wrap(place, LABEL_WIDTH // ADVANCE - 1)):
            canvas.text(GAP, y + line * LINE, words)
        x = GAP + LABEL_WIDTH
        for size, column in zip(SIZES, widths):
            shot = shots.get((place, size))
            if shot:
                canvas.paste(x + GAP, y, *shot)
            else:
                canvas.fill(x + GAP, y, column, height, MISSING)
                canvas.text(x + GAP + GAP, y + GAP, "not reached")
            x += GAP + column
    write_png(path, canvas.width, canvas.height, canvas.pixels)
    return path.stat().st_size


def shrink_all(jobs, height):
    """Those that cannot be read are left out, and said so."""
    shots = {}
    with concurrent.futures.ProcessPoolExecutor(max_workers=4) as pool:
        futures = {key: pool.submit(shrink, path, height) for key, path in jobs.items()}
        for key, future in futures.items():
            try:
                shots[key] = future.result()
            except (OSError, ValueError, zlib.error) as error:
                print(f"Unreadable shot {jobs[key]}: {error}")
    return shots


def write_sheets(folder, chosen, taken):
    sheets = {}
    for sheet, places, _ in chosen:
        sheets.setdefault(sheet, []).extend(places)
    # Numbered as in the whole tour, so that a partial one writes over the sheets it redoes.
    order = list(dict.fromkeys(visit[0] for visit in visits()))
    written = []
    for sheet, places in sheets.items():
        path = folder / f"{order.index(sheet) + 1:02d}-{slug(sheet)}.png"
        jobs = {(place, size): taken[size][place]
                for place in places for size in SIZES if place in taken[size]}
        height = 300
        while True:
            shots = shrink_all(jobs, height)
            size = compose(path, places, shots, height)
            if size <= SHEET_LIMIT or height < 120:
                break
            height = int(height * 0.8)
        written.append(path)
        print(f"{path} ({size / 1e6:.1f} MB, {len(places)} places)")
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("folder", nargs="?", default="/tmp/zolt-sheet", type=Path)
    parser.add_argument("--zolt", default=ROOT / "build" / "zolt", type=Path)
    parser.add_argument("--only", nargs="+", metavar="SHEET",
                        help="tour only these sheets: Start, Puzzles, ..., Shelves, Books, Parents")
    options = parser.parse_args()
    if not os.access(options.zolt, os.X_OK):
        parser.error(f"{options.zolt} is not built: ninja -C build")
    folder = options.folder.resolve()
    folder.mkdir(parents=True, exist_ok=True)

    chosen = visits()
    if options.only:
        names = list(dict.fromkeys(visit[0] for visit in chosen))
        unknown = [name for name in options.only if name.lower() not in map(str.lower, names)]
        if unknown:
            parser.error(f"no sheet is called {', '.join(unknown)}; the sheets are {', '.join(names)}")
        wanted = {name.lower() for name in options.only}
        chosen = [visit for visit in chosen if visit[0].lower() in wanted]

    missed, taken = {}, {}
    for size in SIZES:
        tour = Tour(options.zolt, folder, size)
        print(f"Touring at {size[0]}x{size[1]} ...", flush=True)
        for place, reason in tour.run(chosen).items():
            missed[f"{place} at {size[0]}x{size[1]}"] = reason
        taken[size] = tour.taken
    write_sheets(folder, chosen, taken)

    for place, reason in missed.items():
        print(f"Not reached: {place}: {reason}")
    return 1 if missed else 0


if __name__ == "__main__":
    sys.exit(main())

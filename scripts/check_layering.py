#!/usr/bin/env python3
"""Checks that each library under src/ includes only what it uses, and uses only what lies below."""

import fnmatch
import functools
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"

# From the bottom up. A library may use those of its own entry and of the entries before it.
LAYERS = [
    "engine", "formats", "core", "ui", "kit", "backend", "analytics", "shell/services", "content",
    "webapp", "bookplayer", "games", "shell", "app", "service", "webview", "tools",
]

# The layers that may use a game's library: the games themselves, and the app, which links them.
# The rest know no game, and reach one only through what its pack declares.
GAME_USERS = {"games", "app"}

# A library of the games layer that every game may use, and that itself uses no game: the code
# that the boats, planes and cars games share.
SHARED_GAME_LIBRARY = "games/vehicles"

# Headers that must stay inside the library that wraps them. GLM and fmt may appear anywhere.
THIRD_PARTY = re.compile(
    r"SDL|GLES|EGL|box2d|ft2build|freetype|raqm|linebreak|sndfile|opus|curl|openssl|libsecret|"
    r"nlohmann|yaml-cpp|pugixml|zip\.h|lzf|spdlog|CLI/|httplib|sqlite3|webkit|gtk|glib|librsvg|"
    r"cairo|espeak")


def read_libraries():
    libraries = {}
    for listing in SOURCE.rglob("CMakeLists.txt"):
        call = re.search(r"zolt_library\(([^)]*)\)", listing.read_text())
        uses = re.search(r"\bUSES\s+([^A-Z]*)", call[1]) if call else None
        libraries[str(listing.parent.relative_to(SOURCE))] = uses[1].split() if uses else []
    return {name: {other for pattern in uses for other in fnmatch.filter(libraries, pattern)} - {name}
            for name, uses in libraries.items()}


LIBRARIES = read_libraries()


def innermost(folders, path):
    return max((f for f in folders if f"{path}/".startswith(f + "/")), key=len, default=None)


@functools.cache
def reach(library):
    found, pending = set(), list(LIBRARIES[library])
    while pending:
        other = pending.pop()
        if other not in found:
            found.add(other)
            pending += LIBRARIES[other]
    return found


@functools.cache
def includes(path):
    text = (SOURCE / path).read_text()
    return re.findall(r'^#include "(.+?)"', text, re.M), re.findall(r"^#include <(.+?)>", text, re.M)


def check_uses():
    for library, uses in LIBRARIES.items():
        layer = innermost(LAYERS, library)
        if layer is None:
            yield f"{library} belongs to no layer"
            continue
        if library in reach(library):
            yield f"{library} uses itself in a circle"
        for other in uses:
            if LAYERS.index(innermost(LAYERS, other)) > LAYERS.index(layer):
                yield f"{library} uses {other}, which lies above it"
            elif layer == "games" == innermost(LAYERS, other):
                if library.split("/")[1] != other.split("/")[1] and other != SHARED_GAME_LIBRARY:
                    yield f"{library} uses another game, {other}"
            elif innermost(LAYERS, other) == "games" and layer not in GAME_USERS:
                yield f"{library} uses the game {other}; it may reach games only through their packs"


def check_includes():
    for file in sorted([*SOURCE.rglob("*.h"), *SOURCE.rglob("*.cpp")]):
        path = str(file.relative_to(SOURCE))
        library = innermost(LIBRARIES, path)
        if library is None:
            continue
        for header in includes(path)[0]:
            other = innermost(LIBRARIES, header)
            if not (SOURCE / header).exists():
                yield f"{path} includes {header}, which is not a path from src/"
            elif header.startswith("games/") and not path.startswith("games/"):
                yield f"{path} includes {header}, but only games include a game's headers"
            elif other != library and other not in reach(library):
                yield f"{path} includes {header}, but {library} does not use {other}"
            elif other != library and any(map(THIRD_PARTY.match, includes(header)[1])):
                yield f"{path} includes {header}, which lets a third-party header out of {other}"


problems = [*check_uses(), *check_includes()]
for problem in problems:
    print(f"layering: {problem}", file=sys.stderr)
sys.exit(bool(problems))

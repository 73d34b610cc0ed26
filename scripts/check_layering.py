#!/usr/bin/env python3
"""Checks that each library under src/ includes only what it uses, and uses only what lies below;
and that each test includes only what its library uses, with what its tests are given."""

import fnmatch
import functools
import re
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "src"
TESTS = SOURCE.parent / "tests"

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


def read_uses(root, function, keyword="USES"):
    """What the `function(...)` call of each CMakeLists.txt below `root` names after `keyword`."""
    found = {}
    for listing in root.rglob("CMakeLists.txt"):
        call = re.search(function + r"\(([^)]*)\)", listing.read_text())
        uses = re.search(rf"\b{keyword}\s+([^A-Z]*)", call[1]) if call else None
        if call:
            found[str(listing.parent.relative_to(root))] = uses[1].split() if uses else []
    return found


def expand(uses, libraries, name):
    return {other for pattern in uses for other in fnmatch.filter(libraries, pattern)} - {name}


def read_libraries():
    libraries = read_uses(SOURCE, "zolt_library")
    return {name: expand(uses, libraries, name) for name, uses in libraries.items()}


LIBRARIES = read_libraries()

# The libraries for tests (tests/support, tests/server) and the programs of tests that belong to
# no library (tests/journeys), with what they use.
TEST_LIBRARIES = {
    name: expand(uses, {**LIBRARIES, **dict.fromkeys(("support", "server"))}, name)
    for name, uses in {**read_uses(TESTS, "zolt_library"), **read_uses(TESTS, "zolt_tests")}.items()
}
# What each library's tests are given besides the library itself: its TEST_USES.
TEST_USES = {name: expand(uses, {**LIBRARIES, **TEST_LIBRARIES}, name)
             for name, uses in read_uses(SOURCE, "zolt_library", "TEST_USES").items()}


def innermost(folders, path):
    return max((f for f in folders if f"{path}/".startswith(f + "/")), key=len, default=None)


def uses_of(library):
    return LIBRARIES[library] if library in LIBRARIES else TEST_LIBRARIES[library]


@functools.cache
def reach(library):
    found, pending = set(), list(uses_of(library))
    while pending:
        other = pending.pop()
        if other not in found:
            found.add(other)
            pending += uses_of(other)
    return found


@functools.cache
def includes(path, root=SOURCE):
    text = (root / path).read_text()
    return re.findall(r'^#include "(.+?)"', text, re.M), re.findall(r"^#include <(.+?)>", text, re.M)


def game_of(path):
    """The game whose folder holds `path` (a path below src/ or tests/), if any."""
    parts = Path(path).parts
    return parts[1] if len(parts) > 2 and parts[0] == "games" else None


def game_hint(path, header):
    """Why a file of one game may not include another's header, and what to do instead."""
    return (f"{path} includes {header}, but no game uses another: what both need goes into "
            f"{SHARED_GAME_LIBRARY} or kit, or is wired in data")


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
            elif (game_of(path) and game_of(header) and game_of(path) != game_of(header)
                  and other != SHARED_GAME_LIBRARY):
                yield game_hint(path, header)
            elif other != library and other not in reach(library):
                yield f"{path} includes {header}, but {library} does not use {other}"
            elif other != library and any(map(THIRD_PARTY.match, includes(header)[1])):
                yield f"{path} includes {header}, which lets a third-party header out of {other}"


def check_test_includes():
    """A test includes what its library may, what its TEST_USES give it, and its own headers; only
    the tests of a game include that game's headers."""
    for file in sorted([*TESTS.rglob("*.h"), *TESTS.rglob("*.cpp")]):
        path = str(file.relative_to(TESTS))
        library = innermost(TEST_LIBRARIES, path) or innermost(LIBRARIES, path)
        if library is None:
            continue
        given = {library} | reach(library)
        for used in TEST_USES.get(library, ()):
            given |= {used} | reach(used)
        shown = f"tests/{path}"
        for header in includes(path, TESTS)[0]:
            # The helpers of tests, beside the file or below tests/, are held to the games' rule
            # alone; what they include is checked in their own right.
            if (file.parent / header).exists():
                header, other = str((file.parent / header).relative_to(TESTS)), None
            elif (TESTS / header).exists():
                other = None
            elif (SOURCE / header).exists():
                other = innermost(LIBRARIES, header)
            else:
                yield f"{shown} includes {header}, which is not a path from src/ or tests/"
                continue
            if game_of(header) and game_of(header) != game_of(path):
                if game_of(path) and other != SHARED_GAME_LIBRARY:
                    yield game_hint(shown, header)
                elif not game_of(path):
                    yield (f"{shown} includes {header}, but only a game's tests include its "
                           f"headers; a test of {library} reaches the game through its pack")
            elif other is not None and other not in given:
                listing = (f"tests/{library}" if library in TEST_LIBRARIES else
                           f"the TEST_USES of src/{library}") + "/CMakeLists.txt"
                yield (f"{shown} includes {header}, but the tests of {library} are not given "
                       f"{other}: add it to {listing}")


problems = [*check_uses(), *check_includes(), *check_test_includes()]
for problem in problems:
    print(f"layering: {problem}", file=sys.stderr)
sys.exit(bool(problems))

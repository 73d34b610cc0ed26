#!/usr/bin/env python3
"""Reads every book from its cover to its end, once read to and once read alone, in each of its
languages, and writes a sheet of each edition: a row a page, with its two screenshots and the words
that the book's source gives it, so that a reader sees pictures and words side by side.

    scripts/book_sheet.py [FOLDER] [--only BOOK ...] [--size WxH]

BOOK is a folder name under assets/books, such as big-dino. The sheets are FOLDER/<book>-<lang>.html
(default FOLDER /tmp/zolt-books) with the shots under FOLDER/shots; FOLDER/index.html links them.
Editions that could not be read to their end are printed with the reason, and the command then
exits with status 1. It needs `ninja -C build runnable` first.
"""

import argparse
import html
import re
import shutil
import sys
from pathlib import Path

import yaml

from scene_sheet import ROOT, App, Unreached

BOOKS = ROOT / "assets" / "books"
# More pages than any book has; a book that goes on past them is reported.
PAGE_LIMIT = 40
MODES = [("ReadToMe", "read to"), ("ReadMyself", "read alone")]
SCENE = re.compile(r"/Player/[^/]+/(.+) \((\w+)\)$")


def in_language(value, language):
    """Each map of texts by language becomes its text in `language`, or else in English."""
    if isinstance(value, dict):
        if "en" in value:
            return in_language(value.get(language, value["en"]), language)
        return {key: in_language(member, language) for key, member in value.items()}
    if isinstance(value, list):
        return [in_language(item, language) for item in value]
    return value


def spoken(value):
    """The words of every `say` and `narrate` step below `value`, in order."""
    found = []
    if isinstance(value, dict):
        for key, member in value.items():
            if key in ("say", "narrate") and isinstance(member, str):
                found.append(member)
            else:
                found += spoken(member)
    elif isinstance(value, list):
        for item in value:
            found += spoken(item)
    return found


def scene_words(book, language):
    """{scene name: (the words shown on it, the words read aloud on it)} from the book's source."""
    words = {}
    for item in in_language(book.get("scenes", []), language):
        if not isinstance(item, dict):
            continue
        name = item.get("name") or item.get("page")
        if "menu" in item:
            name = "Menu"
        if not isinstance(name, str):
            continue
        text = item.get("text")
        words[name] = (text if isinstance(text, str) else "", spoken(item))
    return words


def scene_of(look):
    """The name of the page that the player shows, or None."""
    for thing in look["objects"]:
        match = SCENE.match(thing["path"])
        if match and match[2] not in ("HUD", "Popup"):
            return match[1]
    return None


def sees(look, name):
    return any(thing["path"].endswith("/" + name) for thing in look["objects"])


def read(edition, folder, size, mode, shots):
    """Reads one edition in one mode; returns [(scene name, shot)] from the cover on."""
    data = folder / "data" / f"{edition}-{mode}"
    shutil.rmtree(data, ignore_errors=True)
    data.mkdir(parents=True)
    app = App(ROOT / "build" / "zolt", data, size, data / "log",
              ["--book", str(ROOT / "build" / "books" / edition)])
    pages = []
    try:
        app.do("until gone LoadingScreen", "wait 1.5")
        look = app.look()
        if sees(look, mode):
            pages.append(capture(app, look, shots, edition, mode, len(pages)))
            app.do(f"tap {mode}", "wait 2")
        for _ in range(PAGE_LIMIT):
            look = app.look()
            pages.append(capture(app, look, shots, edition, mode, len(pages)))
            if sees(look, "Next"):
                app.do("tap Next", "wait 2.5")
                continue
            # A page without the arrow may still turn to a swipe; one that does not is the end.
            y = size[1] // 2
            app.do(f"drag {size[0] * 4 // 5},{y} {size[0] // 5},{y} 0.3", "wait 2.5")
            if scene_of(app.look()) == scene_of(look):
                return pages
        raise Unreached(f"more than {PAGE_LIMIT} pages")
    finally:
        app.close()


def capture(app, look, shots, edition, mode, index):
    path = shots / f"{edition}-{mode}-{index:02}.png"
    app.do(f"shot {path}")
    return scene_of(look) or "?", path


def sheet(title, edition, words, readings, folder):
    """Writes the edition's sheet: a row a page of the longer reading, both shots side by side."""
    rows = max(len(pages) for pages in readings.values())
    cells = []
    for row in range(rows):
        shown = []
        name = "?"
        for mode, _ in MODES:
            pages = readings[mode]
            if row < len(pages):
                name, shot = pages[row]
                shown.append(f'<td><img src="shots/{shot.name}" width="420"></td>')
            else:
                shown.append("<td></td>")
        text, aloud = words.get(name, ("", []))
        heard = "<br>".join(html.escape(each) for each in aloud)
        cells.append(f"<tr><th>{html.escape(name)}</th>{''.join(shown)}"
                     f"<td class=w>{html.escape(text)}</td><td class=w>{heard}</td></tr>")
    heads = "".join(f"<th>{label}</th>" for _, label in MODES)
    page = f"""<!doctype html><meta charset="utf-8"><title>{html.escape(title)}</title>
<style>body{{font:15px sans-serif;margin:16px}} td,th{{vertical-align:top;padding:6px}}
th{{text-align:left}} .w{{max-width:320px;font-size:18px}}</style>
<h1>{html.escape(title)} ({edition})</h1>
<table><tr><th>Page</th>{heads}<th>Its words</th><th>Read aloud</th></tr>{''.join(cells)}</table>
"""
    out = folder / f"{edition}.html"
    out.write_text(page, encoding="utf-8")
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", nargs="?", default="/tmp/zolt-books", type=Path)
    parser.add_argument("--only", nargs="+", metavar="BOOK")
    parser.add_argument("--size", default="1280x720")
    args = parser.parse_args()
    size = tuple(int(each) for each in args.size.split("x"))
    books = sorted(path.parent for path in BOOKS.glob("*/book.yaml"))
    if args.only:
        unknown = set(args.only) - {book.name for book in books}
        if unknown:
            sys.exit(f"no such book: {', '.join(sorted(unknown))}")
        books = [book for book in books if book.name in args.only]

    folder = args.folder
    shots = folder / "shots"
    shots.mkdir(parents=True, exist_ok=True)
    missed, written = {}, []
    for book_folder in books:
        book = yaml.load((book_folder / "book.yaml").read_text(encoding="utf-8"), Loader=yaml.SafeLoader)
        for language in book.get("languages", []):
            edition = f"{book['id']}-{language}"
            if not (ROOT / "build" / "books" / edition).is_dir():
                missed[edition] = "not built"
                continue
            title = in_language(book.get("title", book_folder.name), language)
            try:
                readings = {mode: read(edition, folder, size, mode, shots) for mode, _ in MODES}
            except Unreached as error:
                missed[edition] = str(error)
                continue
            written.append((title, sheet(title, edition, scene_words(book, language), readings,
                                         folder)))
            print(f"{edition}: {written[-1][1]}")

    links = "".join(f'<li><a href="{path.name}">{html.escape(str(title))}</a> ({path.stem})</li>'
                    for title, path in written)
    (folder / "index.html").write_text(
        f'<!doctype html><meta charset="utf-8"><title>Books</title><ul>{links}</ul>\n',
        encoding="utf-8")
    for edition, reason in missed.items():
        print(f"not read: {edition}: {reason}", file=sys.stderr)
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()

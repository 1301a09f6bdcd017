#!/usr/bin/env python3
"""Which library a file of src/ belongs to shows in the tree, and the core
stays standard C++:

- a folder's own files belong to the library its name says (base/:
  kelvaro_base, paint/: kelvaro_paint, cli/: kelvaro_cli and kelvaro-cli,
  shell/: kelvaro_ui and the program kelvaro), every other folder's to
  kelvaro_core; a qt/ subfolder's to kelvaro_ui, a gui/ subfolder's to
  kelvaro_print;
- every source a library is built from stands in such a place of its own;
- a file in a place of kelvaro_core includes only headers in such places,
  and no Qt header.

    check_layout.py SRC [LIST...]

Each LIST (written by CMake) holds a target's name, its source folder and
its sources, one a line. Prints each breach of the rule and fails on any.
"""
import pathlib
import re
import sys

CORE = "kelvaro_core"
LIBRARY_FOLDERS = {
    "base": {"kelvaro_base"},
    "paint": {"kelvaro_paint"},
    "cli": {"kelvaro_cli", "kelvaro-cli"},
    "shell": {"kelvaro_ui", "kelvaro"},
}
SUBFOLDERS = {"qt": {"kelvaro_ui"}, "gui": {"kelvaro_print"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def targets_of(relative):
    """The targets that may hold a file at this path below src/."""
    folders = relative.parts[:-1]
    if not folders:
        return set()
    if folders[-1] in SUBFOLDERS:
        return SUBFOLDERS[folders[-1]] if len(folders) == 2 else set()
    if len(folders) > 1:
        return set()
    return LIBRARY_FOLDERS.get(folders[0], {CORE})


def misplaced_sources(src, listing):
    lines = listing.read_text().splitlines()
    target, source_dir, sources = lines[0], pathlib.Path(lines[1]), lines[2:]
    for source in filter(None, sources):
        path = (source_dir / source).resolve()
        if path.suffix not in (".cpp", ".h") or src not in path.parents:
            continue  # .ui files, resources, what AUTOMOC and AUTORCC generate
        relative = path.relative_to(src)
        if target not in targets_of(relative):
            yield f"{relative}: a source of {target}, in a place of {' / '.join(sorted(targets_of(relative))) or 'no library'}"


def non_core_includes(src):
    for path in sorted(src.rglob("*")):
        relative = path.relative_to(src)
        if path.suffix not in (".cpp", ".h") or targets_of(relative) != {CORE}:
            continue
        for kind, name in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            if kind == "<":
                if name.startswith("Q"):
                    yield f"{relative}: includes <{name}>, a Qt header, in the core"
                continue
            included = next((p for p in (src / name, path.parent / name) if p.is_file()), None)
            if included is None:
                yield f'{relative}: includes "{name}", which is no header of src/'
            elif targets_of(included.resolve().relative_to(src)) != {CORE}:
                yield f'{relative}: includes "{name}", which is not a core header'


def main():
    src = pathlib.Path(sys.argv[1]).resolve()
    breaches = list(non_core_includes(src))
    for listing in sys.argv[2:]:
        breaches += misplaced_sources(src, pathlib.Path(listing))
    for breach in breaches:
        print(breach)
    checked = ", ".join(pathlib.Path(listing).stem for listing in sys.argv[2:])
    print(f"layout: {len(breaches)} breaches (core includes; sources of {checked or 'no library'})")
    return 1 if breaches else 0


sys.exit(main())

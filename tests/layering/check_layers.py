#!/usr/bin/env python3
"""Reads the include lines of every source file under SRC and fails on any that runs up or
across the layers:

    platform  -> platform
    lowlevel  -> lowlevel, platform
    shell     -> shell, lowlevel, platform
    a program -> itself, shell, platform       (every other folder is one program)
    apps      -> the programs, platform

so the virtual PC knows nothing of radios, the shared routines know no series, and no program
reaches into another. Prints one line per include that breaks them; exit status 1 if any.
"""
import pathlib
import re
import sys

SHARED = {"platform": {"platform"},
          "lowlevel": {"lowlevel", "platform"},
          "shell": {"shell", "lowlevel", "platform"}}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def allowed(layer, target, programs):
    if layer in SHARED:
        return target in SHARED[layer]
    if layer == "apps":
        return target in programs or target == "platform"
    return target in (layer, "shell", "platform")


def violations(src):
    folders = sorted(p.name for p in src.iterdir() if p.is_dir())
    programs = {f for f in folders if f not in SHARED and f != "apps"}
    for folder in folders:
        for path in sorted((src / folder).rglob("*")):
            if path.suffix not in (".h", ".hpp", ".cpp", ".cc"):
                continue
            for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(line)
                if match and not allowed(folder, match.group(1), programs):
                    yield f"{path.relative_to(src.parent)}:{number}: {folder} -> {match.group(1)}"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: check_layers.py SRC")
    found = list(violations(pathlib.Path(sys.argv[1])))
    for line in found:
        print(line)
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()

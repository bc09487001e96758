#!/usr/bin/env python3
"""Fails when a source file includes a header from a folder above its own.

    scripts/check-layers.py [SOURCE_TREE]

Each folder below lists what it may include besides its own files. Folders
not listed (tests, tools, benchmarks) sit on top and may include anything.
A file belongs to the most specific folder that holds it, and an include
names the most specific folder of its target, so platform/ does not own
platform/protools/.
"""
import pathlib
import re
import sys

# Platform stand-ins that any layer above may use; the drawing toolkit and
# the Pro Tools records are for the few layers that name them.
BASE = ["platform/FourCC.h", "platform/mac/", "platform/text/", "platform/vst/"]
HOST_BASE = BASE + ["platform/protools/"]

LAYERS = {
    "platform/": [],
    "platform/mac/": ["platform/FourCC.h"],
    "platform/text/": [],
    "platform/vst/": ["platform/FourCC.h"],
    "platform/gui/": BASE,
    "platform/protools/": ["platform/FourCC.h", "platform/mac/"],
    "patch/": ["platform/FourCC.h"],
    "engine/": ["platform/FourCC.h", "patch/"],
    "presets/": ["platform/FourCC.h", "patch/"],
    "harness/": ["platform/FourCC.h", "patch/", "engine/"],
    "effect/": BASE + ["patch/", "engine/", "presets/"],
    "editor/": BASE + ["platform/gui/", "patch/", "engine/", "presets/", "effect/"],
    "host/core/": HOST_BASE,
    "host/dsp/": HOST_BASE + ["host/core/"],
    "host/views/": HOST_BASE + ["host/core/"],
    "host/process/": HOST_BASE + ["host/core/", "host/dsp/", "host/views/"],
    "host/effect/": HOST_BASE + ["host/core/", "host/dsp/", "host/views/", "host/process/"],
    "protools/": HOST_BASE + ["host/", "patch/", "engine/", "presets/", "effect/"],
    "bundle/": HOST_BASE + ["platform/", "patch/", "engine/", "presets/", "effect/",
                            "editor/", "host/", "protools/"],
}
# Longest folders first, so the most specific one claims a path.
FOLDERS = sorted(LAYERS, key=len, reverse=True)
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SUFFIXES = {".h", ".hpp", ".c", ".cpp", ".def"}


def layer_of(path):
    return next((f for f in FOLDERS if path.startswith(f)), None)


def allowed(layer, target):
    if layer_of(target) == layer:
        return True
    return any(target.startswith(p) for p in LAYERS[layer])


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in SUFFIXES or not file.is_file():
            continue
        rel = file.relative_to(root).as_posix()
        if rel.startswith("build"):
            continue
        layer = layer_of(rel)
        if layer is None:
            continue
        text = file.read_text(encoding="utf-8", errors="replace")
        for target in INCLUDE.findall(text):
            # A bare name is a file beside the includer.
            if "/" in target and not allowed(layer, target):
                faults.append(f"{rel} includes {target}, which {layer} must not")
    for fault in faults:
        print(fault)
    if faults:
        print(f"layers: {len(faults)} include(s) reach above their folder's layer")
        return 1
    print("layers: every include points down")
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2027 UICommonModule contributors
"""Adds the project's SPDX lines to every source file of the tree that lacks them.

Files without comments of their own (skin, translations, pictures, corpora, documents) are
covered by .reuse/dep5 instead. With --check, lists the files that lack the lines and fails.
"""
import os
import subprocess
import sys

# Split, so that this script's own scan by reuse does not read them as its licence.
TAG = "SPDX-"
LINES = (TAG + "License-Identifier: MIT", TAG + "FileCopyrightText: 2027 UICommonModule contributors")
SLASH = {".cpp", ".h", ".hpp", ".c", ".in.h"}
HASH = {".cmake", ".sh", ".py", ".supp", ".txt"}
HASH_NAMES = {"CMakeLists.txt", ".gitignore", ".clang-format", "run"}


def comment_prefix(path):
    name = os.path.basename(path)
    if path.startswith(("skin/files/", "skin/manifest/", "translations/", "docs/", "fuzz/corpus/", "LICENSES/")):
        return None
    if name.endswith(".h.in"):
        return "//"
    root, ext = os.path.splitext(name)
    if ext in SLASH:
        return "//"
    if name in HASH_NAMES or ext in HASH or name.endswith((".cmake.in", ".pc.in")):
        return "#"
    with open(path, "rb") as handle:
        if handle.read(2) == b"#!":
            return "#"
    return None


def main():
    check = "--check" in sys.argv[1:]
    root = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True).strip()
    os.chdir(root)
    files = subprocess.check_output(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard"], text=True).split()
    missing = []
    for path in sorted(set(files)):
        if not os.path.isfile(path) or os.path.islink(path):
            continue
        prefix = comment_prefix(path)
        if prefix is None:
            continue
        with open(path, encoding="utf-8") as handle:
            text = handle.read()
        if TAG + "License-Identifier" in text[:400]:
            continue
        missing.append(path)
        if check:
            continue
        header = "".join(f"{prefix} {line}\n" for line in LINES)
        if text.startswith("#!"):
            first, _, rest = text.partition("\n")
            text = first + "\n" + header + rest
        else:
            text = header + text
        with open(path, "w", encoding="utf-8") as handle:
            handle.write(text)
    for path in missing:
        print(("lacks SPDX lines: " if check else "added SPDX lines: ") + path)
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main())

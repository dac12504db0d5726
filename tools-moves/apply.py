#!/usr/bin/env python3
"""Moves the engine and surface core files into their role subfolders.

    tools-moves/apply.py [REPO] [--dry-run]

REPO is the repository root (default: the folder above this script). The moves
are read from mapping.txt beside this script. Running it again on a tree that
is already moved changes nothing, so it can be run on a branch that gained
files after the mapping was written.

What it does, in order:
 1. Places every file that stands directly in a mapped folder (src/DedodUri/Core,
    src/Surface/Core), CMakeLists.txt aside:
      - a file the mapping names goes where the mapping says;
      - a file the mapping does not name goes by the first "rule" line whose
        name pattern it matches;
      - failing that, beside the mapped file whose name shares the longest
        start with it (the type letter c/i/s/e left aside, at least 6 letters
        shared, and only where the files sharing that start lie in one
        subfolder): cBankSwitcherAssign.h goes where cBankSwitcher.h went;
      - failing that, it stays in the folder itself and is reported.
    Files move with "git mv". A mapped file that is gone from the tree is
    reported and skipped.
 2. Rewrites every path of a placed file in the tracked text files of the
    tree ("DedodUri/Core/cX.h" and "src/DedodUri/Core/cX.cpp" in includes,
    CMake lists, scripts, READMEs, resource lists), and every include of a
    placed file by its bare name ("cX.h") from a file of the same library
    that no longer stands beside it. A run of includes that was in order
    before is put in order again.
 3. Rewrites the library's own CMakeLists.txt: each source it lists by bare
    name gets its subfolder ("Mixers/cMixMixer.h"); comments and order stay,
    so the unity batches hold the same files in the same order.
 4. Writes the list of subfolders into the library folder's parent README
    (src/DedodUri/README.md, src/Surface/README.md) between two marker lines,
    replacing what stood there.
 5. Runs clang-format on the C++ files it changed (an include grown longer can
    shift the alignment of trailing comments), where clang-format is found.
 6. Prints a summary: files moved, placed by rule or by likeness, left in the
    folder, gone, files rewritten, and the file count of every subfolder.

The subfolders are for people: each library keeps one CMake target, and its
whole folder (subfolders too) stays its own for scripts/vantor-check-layers.
"""

import collections
import fnmatch
import os
import re
import shutil
import subprocess
import sys
import textwrap

HERE = os.path.dirname(os.path.realpath(__file__))
MARK_BEGIN = "<!-- role subfolders: written by tools-moves/apply.py -->"
MARK_END = "<!-- role subfolders: end -->"
TEXT_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".txt", ".cmake", ".md", ".py", ".qrc", ".qml", ".js", ".sh",
                 ".yml", ".yaml", ".json", ".in", ".supp")
CXX_SUFFIXES = (".h", ".hpp", ".cpp", ".c")


def read_mapping(path):
    folders = collections.OrderedDict()  # "DedodUri/Core/Mixers" -> README line
    moves = collections.OrderedDict()    # "DedodUri/Core/cX.h" -> "DedodUri/Core/Mixers/cX.h"
    rules = collections.defaultdict(list)  # "DedodUri/Core" -> [(glob, sub)]
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            if line.startswith("["):
                folder, text = line[1:].split("]", 1)
                folders[folder.strip()] = text.strip()
            elif line.startswith("rule "):
                _, lib, glob, arrow, sub = line.split()
                if arrow != "->":
                    sys.exit(f"{path}:{number}: bad rule line")
                rules[lib].append((glob, sub))
            elif " -> " in line:
                old, new = (p.strip() for p in line.split(" -> "))
                moves[old] = new
            else:
                sys.exit(f"{path}:{number}: cannot read: {line}")
    return folders, moves, rules


def git(repo, *args, capture=True):
    return subprocess.run(["git", "-C", repo, *args], check=True, text=True,
                          stdout=subprocess.PIPE if capture else None).stdout


def stem(name):
    base = os.path.splitext(name)[0]
    return base[1:] if len(base) > 1 and base[0] in "ciseC" and base[1].isupper() else base


def by_likeness(name, placed):
    """The subfolder of the mapped files whose names share the longest start with name."""
    best, subs = 0, set()
    mine = stem(name)
    for other, sub in placed.items():
        theirs = stem(other)
        n = len(os.path.commonprefix([mine, theirs]))
        if n > best:
            best, subs = n, {sub}
        elif n == best:
            subs.add(sub)
    if best >= 6 and len(subs) == 1:
        return subs.pop()
    return None


QUOTED_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def keep_sorted(before, after):
    """Sorts again each run of quoted includes that was sorted before its paths changed."""
    old_lines, new_lines = before.split("\n"), after.split("\n")
    if len(old_lines) != len(new_lines):
        return after
    i = 0
    while i < len(new_lines):
        if not QUOTED_INCLUDE.match(new_lines[i]):
            i += 1
            continue
        j = i
        while j < len(new_lines) and QUOTED_INCLUDE.match(new_lines[j]):
            j += 1
        key = lambda line: QUOTED_INCLUDE.match(line).group(1)
        old_run = [key(line) for line in old_lines[i:j] if QUOTED_INCLUDE.match(line)]
        if len(old_run) == j - i and old_run == sorted(old_run):
            new_lines[i:j] = sorted(new_lines[i:j], key=key)
        i = j
    return "\n".join(new_lines)


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    dry = "--dry-run" in sys.argv
    repo = os.path.realpath(args[0] if args else os.path.join(HERE, ".."))
    src = os.path.join(repo, "src")
    folders, moves, rules = read_mapping(os.path.join(HERE, "mapping.txt"))
    libs = sorted({os.path.dirname(old) for old in moves})

    moved, by_rule, by_like, left, gone, both, already = [], [], [], [], [], [], 0
    table = {}  # (lib, name) -> new path from src
    for lib in libs:
        mapped = {os.path.basename(old): os.path.relpath(os.path.dirname(new), lib)
                  for old, new in moves.items() if os.path.dirname(old) == lib}
        folder = os.path.join(src, lib)
        present = sorted(n for n in os.listdir(folder)
                         if os.path.isfile(os.path.join(folder, n)) and n != "CMakeLists.txt")
        for name, sub in mapped.items():
            new = os.path.join(lib, sub, name)
            if name in present and os.path.exists(os.path.join(src, new)):
                both.append(os.path.join(lib, name))
                present.remove(name)
                table[(lib, name)] = new
            elif name in present:
                moved.append((os.path.join(lib, name), new))
                table[(lib, name)] = new
            elif os.path.isfile(os.path.join(src, new)):
                already += 1
                table[(lib, name)] = new
            else:
                gone.append(os.path.join(lib, name))
        for name in present:
            if name in mapped:
                continue
            sub = next((s for g, s in rules.get(lib, []) if fnmatch.fnmatchcase(name, g)), None)
            if sub:
                by_rule.append((os.path.join(lib, name), sub))
            else:
                sub = by_likeness(name, mapped)
                if sub:
                    by_like.append((os.path.join(lib, name), sub))
            if sub:
                new = os.path.join(lib, sub, name)
                moved.append((os.path.join(lib, name), new))
                table[(lib, name)] = new
            else:
                left.append(os.path.join(lib, name))
                table[(lib, name)] = os.path.join(lib, name)
        # Files placed by an earlier run that the mapping does not name.
        for sub in sorted(d for d in os.listdir(folder) if os.path.isdir(os.path.join(folder, d))):
            if os.path.join(lib, sub) not in folders:
                continue
            for name in os.listdir(os.path.join(folder, sub)):
                table.setdefault((lib, name), os.path.join(lib, sub, name))

    tracked = set(git(repo, "ls-files", "-z", "--", "src").split("\0"))
    for old, new in moved:
        if dry:
            continue
        os.makedirs(os.path.dirname(os.path.join(src, new)), exist_ok=True)
        if os.path.join("src", old) in tracked:
            git(repo, "mv", os.path.join("src", old), os.path.join("src", new))
        else:
            shutil.move(os.path.join(src, old), os.path.join(src, new))

    # 2. Paths in the tracked text files of the tree.
    names = {}
    for (lib, name), new in table.items():
        names.setdefault(lib, {})[name] = new
    path_re = re.compile(r"(?<![A-Za-z0-9_.-])((?:[A-Za-z0-9_.${}-]+/)*)(" + "|".join(map(re.escape, libs)) +
                         r")/([A-Za-z0-9_.+-]+)")
    include_re = re.compile(r'^(\s*#\s*include\s*")([^"/]+)(")', re.M)
    me = os.path.relpath(HERE, repo) + os.sep
    changed, cxx_changed = [], []
    files = [f for f in git(repo, "ls-files", "-z").split("\0") if f and not f.startswith(me)]
    for rel in files:
        path = os.path.join(repo, rel)
        base = os.path.basename(rel)
        if not os.path.isfile(path) or not (base.endswith(TEXT_SUFFIXES) or rel.startswith("scripts/")):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except UnicodeDecodeError:
            continue

        def full(match):
            before, lib, name = match.group(1), match.group(2), match.group(3)
            # A test folder mirrors the source folders: only src/... or a bare path is a source.
            if before and not before.rstrip("/").endswith("src"):
                return match.group(0)
            new = names.get(lib, {}).get(name)
            return before + new if new else match.group(0)

        out = path_re.sub(full, text)
        if rel.startswith("src/") and base.endswith(CXX_SUFFIXES):
            here = os.path.dirname(os.path.relpath(path, src))
            # Bare includes of the library's own files, from the folder itself or a role subfolder.
            lib = next((l for l in libs if here == l or (here in folders and os.path.dirname(here) == l)), None)
            if lib:
                def bare(match):
                    new = names[lib].get(match.group(2))
                    if not new or os.path.dirname(new) == here:
                        return match.group(0)
                    return match.group(1) + new + match.group(3)
                out = include_re.sub(bare, out)
        if out != text and base.endswith(CXX_SUFFIXES):
            out = keep_sorted(text, out)
        if out != text:
            changed.append(rel)
            if base.endswith(CXX_SUFFIXES):
                cxx_changed.append(rel)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(out)

    # 3. The libraries' own source lists.
    for lib in libs:
        rel = os.path.join("src", lib, "CMakeLists.txt")
        path = os.path.join(repo, rel)
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        out = []
        for line in lines:
            code, hash_, comment = line.partition("#")
            parts = re.split(r"(\s+|\))", code)
            parts = [os.path.relpath(names[lib][p], lib) if p in names.get(lib, {}) else p for p in parts]
            out.append("".join(parts) + hash_ + comment)
        if out != lines:
            changed.append(rel)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(out))

    # 4. The READMEs.
    counts = collections.Counter()
    for new in table.values():
        counts[os.path.dirname(new)] += 1
    for lib in libs:
        parent, core = os.path.split(lib)
        readme = os.path.join(src, parent, "README.md")
        own = sorted(d for d in os.listdir(os.path.join(src, lib))
                     if os.path.isfile(os.path.join(src, lib, d, "CMakeLists.txt")))
        besides = "".join(f" (`{core}/{d}` aside, a library of its own)" for d in own)
        section = [MARK_BEGIN, f"## Subfolders of `{core}`", ""]
        section += textwrap.wrap(f"`{core}` is one library{besides}, its files in subfolders by role; a subsystem's "
                                 "header of part roles lies with the subsystem's files.", 80)
        section.append("")
        for folder, text in folders.items():
            if os.path.dirname(folder) == lib:
                section += textwrap.wrap(f"- `{core}/{os.path.basename(folder)}`: {text}", 80,
                                         subsequent_indent="  ", break_on_hyphens=False)
        section.append(MARK_END)
        text = open(readme, encoding="utf-8").read() if os.path.isfile(readme) else ""
        if MARK_BEGIN in text and MARK_END in text:
            head, rest = text.split(MARK_BEGIN, 1)
            tail = rest.split(MARK_END, 1)[1]
            new_text = head + "\n".join(section) + tail
        else:
            new_text = text.rstrip("\n") + "\n\n" + "\n".join(section) + "\n"
        if new_text != text:
            changed.append(os.path.relpath(readme, repo))
            if not dry:
                with open(readme, "w", encoding="utf-8") as f:
                    f.write(new_text)

    # 5. Layout of the changed C++ files.
    formatter = shutil.which("clang-format")
    if cxx_changed and not dry:
        if formatter:
            for i in range(0, len(cxx_changed), 64):
                subprocess.run([formatter, "-i", *cxx_changed[i:i + 64]], cwd=repo, check=True)
        else:
            print("apply: clang-format not found: run it on the changed C++ files "
                  "(scripts/vantor-check-format shows which)")

    # 6. Summary.
    word = "would move" if dry else "moved"
    print(f"apply: {word} {len(moved)} file(s); {already} mapped file(s) already in place")
    for old, sub in by_rule:
        print(f"  not in the mapping, placed by rule: {old} -> {sub}/")
    for old, sub in by_like:
        print(f"  not in the mapping, placed beside the files of a like name: {old} -> {sub}/")
    for old in left:
        print(f"  WARNING: not in the mapping and no rule or like name places it, left in {os.path.dirname(old)}: "
              f"{old} (add a line to mapping.txt and run again)")
    for old in both:
        print(f"  WARNING: {old} stands both in the folder and in its subfolder: left as it is, merge the two by hand")
    for old in gone:
        print(f"  in the mapping but not in the tree (skipped): {old}")
    print(f"apply: {'would rewrite' if dry else 'rewrote'} paths in {len(changed)} file(s)"
          + (f", {len(cxx_changed)} of them C++ (clang-format run on them)" if cxx_changed and formatter else ""))
    for lib in libs:
        flat = sum(1 for n in os.listdir(os.path.join(src, lib))
                   if os.path.isfile(os.path.join(src, lib, n)) and n != "CMakeLists.txt")
        subs = ", ".join(f"{os.path.basename(k)} {v}" for k, v in sorted(counts.items())
                         if os.path.dirname(k) == lib)
        if dry:
            flat = sum(1 for old in left if os.path.dirname(old) == lib)
        print(f"  {lib}: {subs}; {flat} left in the folder itself")
    return 0


if __name__ == "__main__":
    sys.exit(main())

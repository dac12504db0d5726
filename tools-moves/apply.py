#!/usr/bin/env python3
"""Moves the files of a crowded folder into role subfolders, as mapping.txt says.

    tools-moves/apply.py [REPO] [--dry-run]

REPO is the repository root (default: the folder above this script). The moves
are read from mapping.txt beside this script. A mapped folder is a library's
folder under src/ or a test program's folder under tests/; it stays one
library (one test program), its files in subfolders. Running the script again
on a tree that is already moved changes nothing, so it can be run on a main
line that gained files after the mapping was written.

What it does, in order:
 1. Places every file that stands directly in a mapped folder (CMakeLists.txt,
    README.md and the files the mapping keeps aside), and every file the
    mapping names below it (qml/X.qml):
      - a file the mapping names goes where the mapping says;
      - a file the mapping does not name goes by the first "rule" line whose
        name pattern it matches;
      - failing that, it stays where it is and is reported, with the
        subfolder of the mapped files of the most like name as a hint.
    Files move with "git mv" (untracked files are moved as they are). A mapped
    file that is gone from the tree is reported and skipped.
 2. Rewrites every path of a placed file in the text files of the tree
    (tracked and new ones): "QtGUIComponents/Widgets/cX.h" and
    "src/QtGUIComponents/Widgets/cX.cpp" in includes, CMake lists, scripts,
    READMEs; "tests/DedodUri/Core/tst_X.cpp", and "DedodUri/Core/cXFixture.h"
    in a test's include (tests/ is the tests' include root). An include of a
    placed file by its bare name ("cX.h") from a file of the same folder that
    no longer stands beside it gets the full path. A run of includes that was
    in order before is put in order again.
 3. Keeps resource lists valid: an entry of a .qrc file whose file moved, or
    whose .qrc moved, gets the new path relative to the .qrc and keeps its
    resource path through an alias, so qrc:/ URLs do not change. Every entry
    of every .qrc is then checked, and every relative file or folder a moved
    QML file names; what is missing is reported.
 4. Rewrites the folder's own CMakeLists.txt: each source it lists by bare
    name gets its subfolder ("Faders/cFaderWidget.h"); comments and order
    stay, so the unity batches hold the same files in the same order.
 5. Writes the list of subfolders into the folder's README.md (or, without
    one, its parent's) between two marker lines, replacing what stood there.
 6. Runs clang-format on the C++ files it changed (an include grown longer can
    shift the alignment of trailing comments), where clang-format is found.
 7. Prints a summary: files moved, placed by rule, left where they are (with
    hints), gone; includes that name a file found nowhere; files rewritten;
    the file count of every subfolder and what is left in each folder.

Paths in mapping.txt start at the repository root (src/..., tests/...); a
path that starts with neither is taken from src/.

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
ROOTS = ("src", "tests", "bench", "fuzz")  # tops of the tree; src and tests are include roots
ALWAYS_KEPT = ("CMakeLists.txt", "README.md")


def from_root(path):
    path = os.path.normpath(path.strip())
    return path if path.split(os.sep)[0] in ROOTS else os.path.join("src", path)


def include_path(path):
    """How a file is included: its path below its include root (src/ or tests/)."""
    return path.split(os.sep, 1)[1]


class Mapping:
    def __init__(self, path):
        self.folders = collections.OrderedDict()  # "src/X/Widgets/Faders" -> README line
        self.moves = collections.OrderedDict()    # "src/X/Widgets/cX.h" -> "src/X/Widgets/Faders/cX.h"
        self.rules = collections.defaultdict(list)  # "src/X/Widgets" -> [(glob, sub)]
        self.kept = collections.defaultdict(set)  # "src/X/Widgets" -> {name}
        self.readme = {}                          # "src/X/Widgets" -> README path, or None for none
        self.about = {}                           # "src/X/Widgets" -> first paragraph of the README section
        self.libs = []                            # the mapped folders, in order
        current = None
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                line = line.strip()
                where = f"{path}:{number}"
                if not line or line.startswith("#"):
                    continue
                if line.startswith("["):
                    folder, text = line[1:].split("]", 1)
                    current = from_root(folder)
                    self.folders[current] = text.strip()
                    self.add_lib(os.path.dirname(current))
                elif line.startswith("rule "):
                    words = line.split()
                    if len(words) != 5 or words[3] != "->":
                        sys.exit(f"{where}: a rule reads: rule FOLDER GLOB -> SUB")
                    self.rules[from_root(words[1])].append((words[2], words[4]))
                    self.add_lib(from_root(words[1]))
                elif line.startswith(("keep ", "readme ", "about ")):
                    word, folder, *rest = line.split(None, 2)
                    lib = from_root(folder)
                    self.add_lib(lib)
                    if word == "keep":
                        self.kept[lib].update(rest[0].split() if rest else [])
                    elif word == "readme":
                        self.readme[lib] = None if not rest or rest[0] == "-" else from_root(rest[0])
                    else:
                        self.about[lib] = rest[0] if rest else ""
                elif " -> " in line:
                    old, new = (from_root(p) for p in line.split(" -> "))
                    self.moves[old] = new
                    self.add_lib(next((l for l in self.libs if old.startswith(l + os.sep)), os.path.dirname(old)))
                elif current:
                    # Bare names under a [FOLDER/SUB] line: files of FOLDER that go to SUB.
                    lib = os.path.dirname(current)
                    for name in line.split():
                        self.moves[os.path.join(lib, name)] = os.path.join(current, name)
                else:
                    sys.exit(f"{where}: cannot read: {line}")

    def add_lib(self, lib):
        if lib not in self.libs:
            self.libs.append(lib)


def git(repo, *args):
    return subprocess.run(["git", "-C", repo, *args], check=True, text=True, stdout=subprocess.PIPE).stdout


def stem(name):
    base = os.path.splitext(os.path.basename(name))[0]
    base = base[4:] if base.startswith("tst_") else base
    return base[1:] if len(base) > 1 and base[0] in "ciseC" and base[1].isupper() else base


def by_likeness(name, placed):
    """The subfolder of the mapped files whose names share the longest start with name."""
    best, subs = 0, set()
    mine = stem(name)
    for other, sub in placed.items():
        n = len(os.path.commonprefix([mine, stem(other)]))
        if n > best:
            best, subs = n, {sub}
        elif n == best:
            subs.add(sub)
    return subs.pop() if best >= 6 and len(subs) == 1 else None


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


QRC_ENTRY = re.compile(r"<file(\s[^>]*)?>\s*([^<]*?)\s*</file>")


def rewrite_qrc(text, qrc_old, qrc_new, old_to_new, repo):
    """Entries follow their files (and the .qrc itself); the resource paths stay the same."""
    old_dir, new_dir = os.path.dirname(qrc_old), os.path.dirname(qrc_new)

    def entry(match):
        attributes, name = match.group(1) or "", match.group(2)
        target = os.path.normpath(os.path.join(old_dir, name))
        target = old_to_new.get(target, target)
        new_name = os.path.relpath(target, new_dir)
        if new_name == name:
            return match.group(0)
        if "alias=" not in attributes:
            attributes += f' alias="{name}"'
        return f"<file{attributes}>{new_name}</file>"

    return QRC_ENTRY.sub(entry, text)


def missing_in_qrc(rel, text, repo):
    folder = os.path.dirname(rel)
    return [name for _, name in QRC_ENTRY.findall(text)
            if not os.path.exists(os.path.join(repo, folder, name))]


QML_REFERENCE = re.compile(r'(?:^\s*import\s+"([^"]+)"|"((?:\.\./|\./)?[A-Za-z0-9_./-]+\.(?:qml|js|png|svg)))"',
                           re.M)


def missing_in_qml(rel, repo):
    """Relative files and folders a QML file names that are not there."""
    folder = os.path.join(repo, os.path.dirname(rel))
    try:
        with open(os.path.join(repo, rel), encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError):
        return []
    found = []
    for match in QML_REFERENCE.finditer(text):
        name = match.group(1) or match.group(2)
        if ":" in name or name.startswith("/"):
            continue
        if not os.path.exists(os.path.join(folder, name)):
            found.append(name)
    return found


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    dry = "--dry-run" in sys.argv
    repo = os.path.realpath(args[0] if args else os.path.join(HERE, ".."))
    mapping = Mapping(os.path.join(HERE, "mapping.txt"))
    libs = mapping.libs
    subs_of = {lib: [f for f in mapping.folders if os.path.dirname(f) == lib] for lib in libs}

    # 1. Where every file goes.
    moved, by_rule, left, gone, both, already = [], [], [], [], [], 0
    table = {}  # lib -> {name below lib: new path from the root}
    for lib in libs:
        own = table.setdefault(lib, {})
        mapped = {os.path.relpath(old, lib): os.path.relpath(os.path.dirname(new), lib)
                  for old, new in mapping.moves.items() if old.startswith(lib + os.sep)}
        folder = os.path.join(repo, lib)
        if not os.path.isdir(folder):
            print(f"apply: WARNING: no folder {lib}: its lines in the mapping are skipped")
            continue
        kept = set(ALWAYS_KEPT) | mapping.kept.get(lib, set())
        present = sorted(n for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n)) and n not in kept)
        for name, sub in mapped.items():
            new = os.path.join(lib, sub, os.path.basename(name))
            if os.path.isfile(os.path.join(folder, name)) and os.path.exists(os.path.join(repo, new)):
                both.append(os.path.join(lib, name))
                own[name] = os.path.join(lib, name)
            elif os.path.isfile(os.path.join(folder, name)):
                moved.append((os.path.join(lib, name), new))
                own[name] = new
            elif os.path.isfile(os.path.join(repo, new)):
                already += 1
                own[name] = new
            else:
                gone.append(os.path.join(lib, name))
        for name in present:
            if name in mapped:
                continue
            sub = next((s for g, s in mapping.rules.get(lib, []) if fnmatch.fnmatchcase(name, g)), None)
            if sub:
                new = os.path.join(lib, sub, name)
                by_rule.append((os.path.join(lib, name), sub))
                moved.append((os.path.join(lib, name), new))
                own[name] = new
            else:
                left.append((os.path.join(lib, name), by_likeness(name, mapped)))
                own[name] = os.path.join(lib, name)
        # Files in the role subfolders that the mapping does not name (placed by hand or by an earlier run).
        for sub in subs_of[lib]:
            if os.path.isdir(os.path.join(repo, sub)):
                for name in sorted(os.listdir(os.path.join(repo, sub))):
                    if os.path.isfile(os.path.join(repo, sub, name)):
                        own.setdefault(name, os.path.join(sub, name))
    old_to_new = dict(moved)
    new_to_old = {new: old for old, new in moved}

    tracked = set(git(repo, "ls-files", "-z").split("\0"))
    for old, new in moved:
        if dry:
            continue
        os.makedirs(os.path.dirname(os.path.join(repo, new)), exist_ok=True)
        if old in tracked:
            git(repo, "mv", old, new)
        else:
            shutil.move(os.path.join(repo, old), os.path.join(repo, new))
    # A folder below a mapped folder that its files left (qml/) goes too.
    for folder in sorted({os.path.dirname(old) for old, _ in moved} - set(libs), key=len, reverse=True):
        if not dry and os.path.isdir(os.path.join(repo, folder)) and not os.listdir(os.path.join(repo, folder)):
            os.rmdir(os.path.join(repo, folder))

    # 2. and 3. Paths in the text files of the tree, tracked or new.
    by_root = collections.defaultdict(dict)  # "src" -> {"QtGUIComponents/Widgets": lib}
    for lib in libs:
        by_root[lib.split(os.sep)[0]][include_path(lib)] = lib
    keys = sorted({k for root in by_root.values() for k in root}, key=len, reverse=True)
    path_re = re.compile(r"(?<![A-Za-z0-9_.-])((?:[A-Za-z0-9_.${}-]+/)*)(" + "|".join(map(re.escape, keys)) +
                         r")/((?:[A-Za-z0-9_.+-]+/)*[A-Za-z0-9_.+-]+)")
    include_re = re.compile(r'^(\s*#\s*include\s*")([^"/]+)(")', re.M)
    me = os.path.relpath(HERE, repo) + os.sep
    changed, cxx_changed, qrc_missing, qml_missing = [], [], [], []
    files = git(repo, "ls-files", "-z", "--cached", "--others", "--exclude-standard").split("\0")
    files = sorted({old_to_new.get(f, f) for f in files if f and not f.startswith(me)})
    for rel in files:
        path = os.path.join(repo, rel if not dry else new_to_old.get(rel, rel))
        base = os.path.basename(rel)
        if not os.path.isfile(path) or not (base.endswith(TEXT_SUFFIXES) or rel.startswith("scripts/")):
            continue
        try:
            with open(path, encoding="utf-8") as f:
                text = f.read()
        except UnicodeDecodeError:
            continue
        in_tests = rel.startswith("tests" + os.sep)

        def full(match):
            before, key, rest = match.group(1), match.group(2), match.group(3)
            # Another prefix (a build folder, a mirror folder) names another file.
            trimmed = before.rstrip("/")
            roots = [r for r in ROOTS if trimmed == r or trimmed.endswith("/" + r)]
            if before and not roots:
                return match.group(0)
            if not before:
                roots = ["src", "tests"] if in_tests else ["src"]
            for root in roots:
                lib = by_root.get(root, {}).get(key)
                if not lib:
                    continue
                for name, tail in ((rest, ""), (rest.rstrip("."), rest[len(rest.rstrip(".")):])):
                    new = table.get(lib, {}).get(name)
                    if new:
                        return before + (include_path(new) if not before else new[len(root) + 1:]) + tail
            return match.group(0)

        out = path_re.sub(full, text)
        here = os.path.dirname(rel)
        if base.endswith(CXX_SUFFIXES):
            # Bare includes of the folder's own files, from the folder itself or a role subfolder.
            lib = next((l for l in libs if here == l or (here in mapping.folders and os.path.dirname(here) == l)),
                       None)
            if lib:
                def bare(match):
                    new = table[lib].get(match.group(2))
                    if not new or os.path.dirname(new) == here:
                        return match.group(0)
                    return match.group(1) + include_path(new) + match.group(3)
                out = include_re.sub(bare, out)
        if out != text and base.endswith(CXX_SUFFIXES):
            out = keep_sorted(text, out)
        if base.endswith(".qrc"):
            out = rewrite_qrc(out, new_to_old.get(rel, rel), rel, old_to_new, repo)
            if not dry:
                qrc_missing += [(rel, name) for name in missing_in_qrc(rel, out, repo)]
        if out != text:
            changed.append(rel)
            if base.endswith(CXX_SUFFIXES):
                cxx_changed.append(rel)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(out)
    if not dry:
        for new in (n for n in table_values(table) if n.endswith(".qml")):
            qml_missing += [(new, name) for name in missing_in_qml(new, repo)]

    # 4. The folders' own source lists.
    for lib in libs:
        rel = os.path.join(lib, "CMakeLists.txt")
        path = os.path.join(repo, rel)
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        out = []
        own = table.get(lib, {})
        for line in lines:
            code, hash_, comment = line.partition("#")
            parts = re.split(r"(\s+|\))", code)
            parts = [os.path.relpath(own[p], lib) if p in own else p for p in parts]
            out.append("".join(parts) + hash_ + comment)
        if out != lines:
            changed.append(rel)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write("\n".join(out))

    # 5. The READMEs.
    for lib in libs:
        readme = mapping.readme.get(lib, "")
        if readme == "":
            readme = next((r for r in (os.path.join(lib, "README.md"), os.path.join(os.path.dirname(lib), "README.md"))
                           if os.path.isfile(os.path.join(repo, r))), None)
        if readme is None or not subs_of[lib]:
            continue
        name = os.path.basename(lib)
        inside = os.path.dirname(readme) == lib
        if lib in mapping.about:
            intro = mapping.about[lib]
        else:
            kind = "test program" if lib.startswith("tests" + os.sep) else "library"
            own_libs = sorted(d for d in os.listdir(os.path.join(repo, lib))
                              if os.path.isfile(os.path.join(repo, lib, d, "CMakeLists.txt")))
            besides = "".join(f" (`{name}/{d}` aside, a library of its own)" for d in own_libs)
            intro = f"`{name}` is one {kind}{besides}, its files in subfolders by role."
        section = [MARK_BEGIN, f"## Subfolders of `{name}`", ""]
        section += textwrap.wrap(intro, 80, break_on_hyphens=False)
        section.append("")
        for folder in subs_of[lib]:
            shown = os.path.basename(folder) if inside else f"{name}/{os.path.basename(folder)}"
            section += textwrap.wrap(f"- `{shown}`: {mapping.folders[folder]}", 80, subsequent_indent="  ",
                                     break_on_hyphens=False)
        section.append(MARK_END)
        path = os.path.join(repo, readme)
        text = open(path, encoding="utf-8").read() if os.path.isfile(path) else ""
        if MARK_BEGIN in text and MARK_END in text:
            head, rest = text.split(MARK_BEGIN, 1)
            new_text = head + "\n".join(section) + rest.split(MARK_END, 1)[1]
        else:
            new_text = text.rstrip("\n") + "\n\n" + "\n".join(section) + "\n"
        if new_text != text:
            changed.append(readme)
            if not dry:
                with open(path, "w", encoding="utf-8") as f:
                    f.write(new_text)

    # 6. Layout of the changed C++ files.
    formatter = shutil.which("clang-format")
    if cxx_changed and not dry:
        if formatter:
            for i in range(0, len(cxx_changed), 64):
                subprocess.run([formatter, "-i", *cxx_changed[i:i + 64]], cwd=repo, check=True)
        else:
            print("apply: clang-format not found: run it on the changed C++ files "
                  "(scripts/vantor-check-format shows which)")

    # 7. Summary.
    word = "would move" if dry else "moved"
    print(f"apply: {word} {len(moved)} file(s); {already} mapped file(s) already in place")
    for old, sub in by_rule:
        print(f"  not in the mapping, placed by rule: {old} -> {sub}/")
    for old, hint in left:
        lib = next(l for l in libs if old.startswith(l + os.sep))
        where = f" (files of a like name went to {hint}/: add it under [{lib}/{hint}]?)" if hint else ""
        print(f"  NOT MAPPED, left where it is: {old}{where}")
    for old in both:
        print(f"  WARNING: {old} stands both in the folder and in its subfolder: left as it is, merge the two by hand")
    for old in gone:
        print(f"  in the mapping but not in the tree (skipped): {old}")
    for rel, name in qrc_missing:
        print(f"  WARNING: {rel} lists {name}, which is not there")
    for rel, name in qml_missing:
        print(f"  WARNING: {rel} names {name}, which is not there")
    if not dry:
        for rel, name in unresolved_includes(repo, files, libs, by_root):
            print(f"  WARNING: {rel} includes \"{name}\", found nowhere")
    print(f"apply: {'would rewrite' if dry else 'rewrote'} paths in {len(changed)} file(s)"
          + (f", {len(cxx_changed)} of them C++" if cxx_changed else "")
          + (" (clang-format run on them)" if cxx_changed and formatter and not dry else ""))
    for lib in libs:
        counts = collections.Counter(os.path.dirname(n) for n in table.get(lib, {}).values())
        if not dry:
            counts = collections.Counter({sub: count_files(repo, sub) for sub in subs_of[lib]})
        subs = ", ".join(f"{os.path.basename(k)} {counts[k]}" for k in subs_of[lib])
        if dry:
            flat = sum(1 for old, _ in left if os.path.dirname(old) == lib)
        else:
            kept = set(ALWAYS_KEPT) | mapping.kept.get(lib, set())
            flat = sum(1 for n in os.listdir(os.path.join(repo, lib))
                       if os.path.isfile(os.path.join(repo, lib, n)) and n not in kept)
        print(f"  {lib}: {subs}; {flat} left in the folder itself")
    return 0


def table_values(table):
    return [new for own in table.values() for new in own.values()]


def count_files(repo, folder):
    total = 0
    for _, _, names in os.walk(os.path.join(repo, folder)):
        total += len(names)
    return total


def unresolved_includes(repo, files, libs, by_root):
    """Quoted includes of a mapped folder's files (by full or bare name) that name a file found nowhere."""
    keys = [k + "/" for root in by_root.values() for k in root]
    found = []
    for rel in files:
        if not rel.endswith(CXX_SUFFIXES) or not os.path.isfile(os.path.join(repo, rel)):
            continue
        mine = any(rel.startswith(lib + os.sep) for lib in libs)
        try:
            lines = open(os.path.join(repo, rel), encoding="utf-8").read().split("\n")
        except UnicodeDecodeError:
            continue
        for line in lines:
            match = QUOTED_INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            if not (name.startswith(tuple(keys)) or (mine and "/" not in name)):
                continue
            places = [os.path.dirname(rel), "src", "tests", "fuzz", "bench"]
            if not any(os.path.isfile(os.path.join(repo, p, name)) for p in places):
                found.append((rel, name))
    return found


if __name__ == "__main__":
    sys.exit(main())

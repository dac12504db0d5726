#!/usr/bin/env python3
"""The build's kept outputs (cmake/vantor-moc-cache, cmake/vantor-kept-output)
give a new build folder what was made from the same files, and nothing else:
a header, an input or the program changed since makes the step run again, and
what comes back names the new checkout's paths, not the one that made it.

    tst_BuildCaches.py SOURCE WORK       (SOURCE: the checkout, WORK: an empty folder)

Stand-ins for moc and for a generator count their runs; two checkouts of the
same files stand for two clones.
"""

import os
import shutil
import subprocess
import sys
import unittest

SOURCE = WORK = None

FAKE_MOC = r'''#!/usr/bin/env python3
import os, sys
args = sys.argv[1:]
out = args[args.index("-o") + 1]
source = args[-1]
header = os.path.join(os.path.dirname(source), "inc", "b.h")
with open(os.path.join(os.environ["RUNS"]), "a") as f:
    f.write("moc\n")
text = "// from " + os.path.relpath(source, os.path.dirname(out)) + "\n"
text += open(source).read() + open(header).read()
open(out, "w").write(text)
open(out + ".d", "w").write(out + ": " + source + " \\\n  " + header + " \\\n  /usr/include/stdio.h\n")
print("moc said a word", file=sys.stderr)
'''

FAKE_GENERATOR = r'''#!/bin/sh
# version 1
echo run >> "$RUNS"
mkdir -p "$1"
cat "$2" > "$1/picture.txt"
echo "$0" > "$1/made-by.txt"
exit "${FAIL:-0}"
'''


def write(path, text, mode=0o644):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)
    os.chmod(path, mode)


def read(path):
    with open(path) as f:
        return f.read()


class Checkouts(unittest.TestCase):
    def setUp(self):
        self.work = os.path.join(WORK, self.id().rsplit(".", 1)[-1])
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.runs = os.path.join(self.work, "runs.txt")
        write(self.runs, "")
        self.environment = dict(os.environ, RUNS=self.runs,
                                VANTOR_MOC_CACHE=os.path.join(self.work, "moc-cache"),
                                VANTOR_KEPT_OUTPUT=os.path.join(self.work, "kept"))
        self.environment.pop("FAIL", None)
        self.tools = os.path.join(self.work, "tools")
        write(os.path.join(self.tools, "moc"), FAKE_MOC, 0o755)
        for name in ("a", "b"):
            tree = self.checkout(name)
            write(os.path.join(tree, "a.h"), "class cA { Q_OBJECT };\n")
            write(os.path.join(tree, "inc", "b.h"), "#define B 1\n")
            write(os.path.join(tree, "picture.in"), "a picture\n")
            write(os.path.join(tree, "generator"), FAKE_GENERATOR, 0o755)

    def checkout(self, name):
        return os.path.join(self.work, name)

    def run_count(self):
        return len(read(self.runs).splitlines())

    def moc(self, name):
        tree = self.checkout(name)
        build = os.path.join(tree, "build")
        out = os.path.join(build, "auto", "moc_a.cpp")
        os.makedirs(os.path.dirname(out), exist_ok=True)
        done = subprocess.run(
            [sys.executable, os.path.join(SOURCE, "cmake", "vantor-moc-cache"), tree, build,
             os.path.join(self.tools, "moc"), "-I" + tree, "--output-dep-file", "-o", out,
             os.path.join(tree, "a.h")],
            env=self.environment, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertIn("moc said a word", done.stderr)
        return read(out), read(out + ".d")

    def generate(self, name, fail=False):
        tree = self.checkout(name)
        build = os.path.join(tree, "build")
        out = os.path.join(build, "Pictures")
        environment = dict(self.environment, FAIL="1" if fail else "0")
        done = subprocess.run(
            [sys.executable, os.path.join(SOURCE, "cmake", "vantor-kept-output"), tree, build, "",
             "--name", "Pictures", "--program", os.path.join(tree, "generator"),
             "--input", os.path.join(tree, "picture.in"), "--output", out, "--",
             os.path.join(tree, "generator"), out, os.path.join(tree, "picture.in")],
            env=environment, capture_output=True, text=True)
        return done.returncode, out

    def test_moc_output_is_taken_by_another_checkout_with_its_own_paths(self):
        text_a, depends_a = self.moc("a")
        self.assertEqual(self.run_count(), 1)
        text_b, depends_b = self.moc("b")
        self.assertEqual(self.run_count(), 1, "the second checkout ran moc again")
        self.assertEqual(text_b, text_a)
        self.assertEqual(depends_b, depends_a.replace(self.checkout("a"), self.checkout("b")))
        self.assertNotIn(self.checkout("a") + os.sep, depends_b)

    def test_moc_runs_again_when_a_header_the_input_includes_changes_and_not_when_it_comes_back(self):
        self.moc("a")
        write(os.path.join(self.checkout("b"), "inc", "b.h"), "#define B 2\n")
        text, _ = self.moc("b")
        self.assertEqual(self.run_count(), 2, "a changed header was served from the cache")
        self.assertIn("#define B 2", text)
        write(os.path.join(self.checkout("b"), "inc", "b.h"), "#define B 1\n")
        text, _ = self.moc("b")
        self.assertEqual(self.run_count(), 2, "the first header's output was not kept beside the second's")
        self.assertIn("#define B 1", text)

    def test_moc_runs_again_when_its_input_changes(self):
        self.moc("a")
        write(os.path.join(self.checkout("b"), "a.h"), "class cB { Q_OBJECT };\n")
        text, _ = self.moc("b")
        self.assertEqual(self.run_count(), 2)
        self.assertIn("cB", text)

    def test_generated_output_is_taken_by_another_checkout_until_its_input_or_program_changes(self):
        code, out_a = self.generate("a")
        self.assertEqual((code, self.run_count()), (0, 1))
        code, out_b = self.generate("b")
        self.assertEqual((code, self.run_count()), (0, 1), "the second checkout ran the program again")
        self.assertEqual(read(os.path.join(out_b, "picture.txt")), "a picture\n")
        write(os.path.join(self.checkout("b"), "picture.in"), "another picture\n")
        code, out_b = self.generate("b")
        self.assertEqual((code, self.run_count()), (0, 2), "a changed input was served from the cache")
        self.assertEqual(read(os.path.join(out_b, "picture.txt")), "another picture\n")
        generator = os.path.join(self.checkout("b"), "generator")
        write(generator, FAKE_GENERATOR.replace("version 1", "version 2"), 0o755)
        code, out_b = self.generate("b")
        self.assertEqual((code, self.run_count()), (0, 3), "a changed program was served from the cache")

    def test_a_failed_step_is_not_kept(self):
        code, _ = self.generate("a", fail=True)
        self.assertNotEqual(code, 0)
        code, _ = self.generate("b")
        self.assertEqual((code, self.run_count()), (0, 2), "what a failed run wrote was kept")


if __name__ == "__main__":
    SOURCE, WORK = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)

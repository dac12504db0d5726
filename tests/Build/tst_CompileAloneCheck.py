#!/usr/bin/env python3
"""The check that every file compiles on its own (scripts/vantor-check-unity)
finds a missing include in a file whose start it parses once with others,
and takes a pass kept from an earlier run only while the file and every
file it read are unchanged.

    tst_CompileAloneCheck.py SOURCE WORK COMPILER
                          (SOURCE: the checkout, WORK: an empty folder)

Each case writes a small tree of its own: the check and the moc cache's
helpers it keeps its results with, a few sources in two unity batches, and
the compile commands a build with a precompiled header would have written.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

SOURCE = WORK = COMPILER = None

BASE = """#pragma once
#include <string>
#include <vector>
struct sBase { std::string mName; std::vector<int> mValues; };
"""

FIXTURE = """#pragma once
#include "Base.h"
#include <memory>
struct sFixture { sBase mBase; };
"""

# Three files that start alike (their own header's includes), and two that
# start with the same system headers, one of them a header longer.
SOURCES = {
    "tst_One.cpp": '#include "Fixture.h"\n#include <map>\nstd::map<int, sFixture> gOne;\n',
    "tst_Two.cpp": '#include "Fixture.h"\nstd::unique_ptr<sFixture> gTwo;\n',
    "tst_Three.cpp": '// A comment before the first include.\n#include "Fixture.h"\nsBase gThree;\n',
    "cLong.cpp": "#include <vector>\n#include <map>\n#include <set>\nstd::map<int, std::set<int>> gLong;\n",
    "cLonger.cpp": "#include <vector>\n#include <map>\n#include <set>\nstd::set<int> gLonger;\n",
}

# Starts with cLong's first include only, and uses what cLong's second one
# declares: the two share that first include, and no more.
MISSING = "#include <vector>\nstd::map<int, int> gMissing;\n"
# Uses a name before the include that declares it: its start ends at that use.
EARLY = "#include <vector>\nstd::map<int, int> gEarly;\n#include <map>\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


class CompileAloneCheck(unittest.TestCase):
    def setUp(self):
        self.tree = os.path.join(WORK, self.id().rsplit(".", 1)[-1])
        shutil.rmtree(self.tree, ignore_errors=True)
        for name in ("scripts/vantor-check-unity", "cmake/vantor-moc-cache"):
            os.makedirs(os.path.dirname(os.path.join(self.tree, name)), exist_ok=True)
            shutil.copy(os.path.join(SOURCE, name), os.path.join(self.tree, name))
        self.kept = os.path.join(self.tree, "kept")
        write(self.source("Base.h"), BASE)
        write(self.source("Fixture.h"), FIXTURE)
        for name, text in SOURCES.items():
            write(self.source(name), text)

    def source(self, name):
        return os.path.join(self.tree, "src", name)

    def commands(self, files):
        """Two unity batches, each compiled with a precompiled header the check leaves out."""
        build = os.path.join(self.tree, "build", "test")
        entries = []
        for batch, names in enumerate((files[:3], files[3:])):
            unity = os.path.join(build, "CMakeFiles", "T.dir", "Unity", f"unity_{batch}_cxx.cxx")
            write(unity, "".join(f'#include "{self.source(name)}"\n' for name in names))
            command = [COMPILER, "-std=c++17", "-I" + os.path.join(self.tree, "src"),
                       "-include", os.path.join(build, "pch", "cmake_pch.hxx"),
                       "-o", f"unity_{batch}.o", "-c", unity]
            entries.append({"directory": build, "file": unity, "command": " ".join(command)})
        write(os.path.join(build, "compile_commands.json"), json.dumps(entries))

    def check(self):
        environment = dict(os.environ, VANTOR_CHECK_UNITY_CACHE=self.kept)
        result = subprocess.run([sys.executable, os.path.join(self.tree, "scripts", "vantor-check-unity"), "2"],
                                env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        return result.returncode, result.stdout

    def summary(self, output):
        found = re.search(r"(\d+) passed before as they are, (\d+) parsed from (\d+) shared starts", output)
        self.assertIsNotNone(found, output)
        return tuple(int(number) for number in found.groups())

    def test_FilesThatStartAlikeAreParsedFromOneStart_AndAPassIsKeptUntilAFileItReadChanges(self):
        names = list(SOURCES)
        self.commands(names)
        code, output = self.check()
        self.assertEqual(code, 0, output)
        before, shared, starts = self.summary(output)
        self.assertEqual(before, 0)
        if "clang" in os.path.basename(COMPILER):
            # tst_One, tst_Two and tst_Three from Base.h and <memory>; cLong
            # and cLonger from <vector>, <map> and <set>.
            self.assertEqual((shared, starts), (5, 2), output)

        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output), (5, 0, 0), output)

        # A header of the project that the three read, changed so that they
        # no longer compile: the kept passes do not stand for them.
        write(self.source("Base.h"), BASE.replace("#include <string>\n", ""))
        code, output = self.check()
        self.assertEqual(code, 1, output)
        for name in ("tst_One.cpp", "tst_Two.cpp", "tst_Three.cpp"):
            self.assertIn(f"src/{name}", output)
        self.assertNotIn("src/cLong.cpp", output)

        write(self.source("Base.h"), BASE)
        write(self.source("cLonger.cpp"), SOURCES["cLonger.cpp"] + "int gMore;\n")
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output)[0], 4, output)

    def test_AFileLackingAnIncludeFails_ThoughFilesOfItsBatchStartWithIt(self):
        write(self.source("cMissing.cpp"), MISSING)
        write(self.source("cEarly.cpp"), EARLY)
        names = ["cLong.cpp", "cMissing.cpp", "cEarly.cpp", "tst_One.cpp", "tst_Two.cpp"]
        self.commands(names)
        code, output = self.check()
        self.assertEqual(code, 1, output)
        self.assertIn("2 of 5 files do not compile on their own: src/", output)
        self.assertRegex(output, r"cMissing\.cpp:2:\d+: error")
        self.assertRegex(output, r"cEarly\.cpp:2:\d+: error")

        # Mended, they pass; the others' passes were kept.
        write(self.source("cMissing.cpp"), "#include <map>\n" + MISSING)
        write(self.source("cEarly.cpp"), "#include <map>\n" + EARLY)
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output)[0], 3, output)


if __name__ == "__main__":
    SOURCE, WORK, COMPILER = sys.argv[1:4]
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)

#!/usr/bin/env python3
"""The check that every file compiles on its own (scripts/vantor-check-unity)
finds a missing include in a file whose start it parses once with others,
and takes a pass kept from an earlier run only while the file and every
file it read are unchanged, the project's headers read without their
comments.

    tst_CompileAloneCheck.py SOURCE WORK COMPILER
                          (SOURCE: the checkout, WORK: an empty folder)

Each case writes a small tree of its own: the check and the moc cache's
helpers it keeps its results with, a few sources in two unity batches, and
the compile commands a build with a precompiled header would have written.
"""

import importlib.machinery
import importlib.util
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

    def test_AHeadersCommentsChanged_LeaveItsReadersPassesStanding_ItsCodeOrALiteralChangedDoesNot(self):
        base = BASE + 'inline const char* cAddress = "http://unit/*";\n'
        write(self.source("Base.h"), base)
        self.commands(list(SOURCES))
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output)[0], 0, output)

        # Comments changed, added and taken out, a blank line: the five
        # passes stand.
        commented = ("// The base of the fixtures.\n\n" + base.replace("struct sBase", "/* named */ struct sBase")
                     .replace("#include <vector>\n", "#include <vector> // the values\n"))
        write(self.source("Base.h"), commented)
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output)[0], 5, output)

        # What looks like a comment inside a literal is the literal: changed,
        # the three files that read the header are parsed again.
        write(self.source("Base.h"), commented.replace('"http://unit/*"', '"http://unit/*x"'))
        code, output = self.check()
        self.assertEqual(code, 0, output)
        self.assertEqual(self.summary(output)[0], 2, output)


def checked_text():
    """The check's own reading of a file's text without its comments."""
    loader = importlib.machinery.SourceFileLoader("vantor_check_unity",
                                                  os.path.join(SOURCE, "scripts", "vantor-check-unity"))
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module.text_without_comments


class TextWithoutComments(unittest.TestCase):
    def test_TextsThatDifferOnlyInComments_ReadAlike_AndNoOtherChangeIsLost(self):
        read = checked_text()
        alike = [
            ("int a; // one\nint b;\n", "int a;\n// two\n\nint b; /* three */\n"),
            ("/* a\n * doc\n */\n#include <map>\n", "#include <map>   \n"),
            ("#define F(x) \\\n  (x) // c\n", "#define F(x) \\\n  (x)\n"),
            ("int n = 1'000'000; char c = '/'; // c\n", "int n = 1'000'000; char c = '/';\n"),
        ]
        for one, other in alike:
            self.assertIsNotNone(read(one), one)
            self.assertEqual(read(one), read(other), (one, other))
        # A comment is a space; literals and raw strings, their lines and
        # spaces, are kept; so is every line of a directive.
        different = [
            ("int a/**/b;\n", "int ab;\n"),
            ('const char* s = "a // b";\n', 'const char* s = "a // c";\n'),
            ("char q = '\"'; // x\n", "char q = '\"'; int x;\n"),
            ('auto r = R"(\n// kept\n)";\n', 'auto r = R"(\n// kept too\n)";\n'),
            ('auto r = R"(a\n\nb)";\n', 'auto r = R"(a\nb)";\n'),
            ('auto r = R"(a  \n)";\n', 'auto r = R"(a\n)";\n'),
            ('auto r = u8R"x(")x";\n', 'auto r = u8R"x(\')x";\n'),
            ("#define A 1\nint b;\n", "#define A 1 int b;\n"),
            ("#define A 1 \\\n+ 2\n", "#define A 1\n+ 2\n"),
        ]
        for one, other in different:
            self.assertIsNotNone(read(one), one)
            self.assertIsNotNone(read(other), other)
            self.assertNotEqual(read(one), read(other), (one, other))
        # Where the end of a comment or literal would have to be guessed, the
        # file counts by its contents.
        for unsure in ("/* open\nint a;\n", "int a; // spliced \\\nint b;\n", "#error don't\n",
                       'const char* s = "open;\n', "int a;\r\n", "int a; /* end *\\\n/ int b;\n",
                       "int a = 1 /\\\n/ 2;\n", "#define A 1 \\ \n+ 2\n"):
            self.assertIsNone(read(unsure), unsure)


if __name__ == "__main__":
    SOURCE, WORK, COMPILER = sys.argv[1:4]
    os.makedirs(WORK, exist_ok=True)
    unittest.main(argv=sys.argv[:1], verbosity=2)

#!/usr/bin/env python3
"""scripts/vantor-test-costs writes the start order from the times a build
folder recorded, keeps only the tests the folder declares, names those it
has no time for, and leaves the folder's log of its last run as it was.

    tst_TestCosts.py SOURCE WORK       (SOURCE: the checkout, WORK: an empty folder)

The script runs from a copy in a checkout of its own (it writes the order
into its checkout's tests folder), on a small build folder of three tests.
"""

import os
import shutil
import subprocess
import sys
import unittest

SOURCE = WORK = None

TESTS = """add_test(Alpha "true")
add_test(Beta "true")
add_test(Gamma "true")
"""

# Beta and Alpha have times; Gone is no longer declared; Delta failed.
COSTS = """Alpha 1 12.5
Beta 2 40
Gone 1 99
---
Delta
"""

LAST_LOG = "Start testing: Jan 02 21:40 UTC\nthe last run's own log\nEnd testing: Jan 02 21:55 UTC\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def read(path):
    with open(path) as f:
        return f.read()


class TestCosts(unittest.TestCase):
    def setUp(self):
        self.work = os.path.join(WORK, self.id().rsplit(".", 1)[-1])
        shutil.rmtree(self.work, ignore_errors=True)
        self.root = os.path.join(self.work, "checkout")
        os.makedirs(os.path.join(self.root, "scripts"))
        os.makedirs(os.path.join(self.root, "tests"))
        shutil.copy2(os.path.join(SOURCE, "scripts", "vantor-test-costs"), os.path.join(self.root, "scripts"))
        self.build = os.path.join(self.work, "build")
        write(os.path.join(self.build, "CMakeCache.txt"), "VANTOR_BUILD_BENCH:BOOL=ON\n")
        write(os.path.join(self.build, "CTestTestfile.cmake"), TESTS)
        self.temporary = os.path.join(self.build, "Testing", "Temporary")
        write(os.path.join(self.temporary, "CTestCostData.txt"), COSTS)
        write(os.path.join(self.temporary, "LastTest.log"), LAST_LOG)

    def run_script(self):
        return subprocess.run([os.path.join(self.root, "scripts", "vantor-test-costs"), self.build],
                              capture_output=True, text=True, timeout=60)

    def test_WritesTheDeclaredTestsLongestFirst_NamesTheUntimed_LeavesTheLastRunsLog(self):
        done = self.run_script()
        self.assertEqual(done.returncode, 0, done.stderr)
        written = read(os.path.join(self.root, "tests", "test-costs.txt"))
        entries = [line for line in written.splitlines() if not line.startswith("#")]
        self.assertEqual(entries, ["Beta 2 40", "Alpha 1 12.5"])
        self.assertIn("2 entries written", done.stdout)
        self.assertIn("No time recorded for (they start last):\n  Gamma\n", done.stdout)
        self.assertEqual(read(os.path.join(self.temporary, "LastTest.log")), LAST_LOG)
        self.assertEqual(sorted(os.listdir(self.temporary)), ["CTestCostData.txt", "LastTest.log"])

    def test_AFolderWithoutTheBenchmarksSmokeRuns_IsRefused(self):
        write(os.path.join(self.build, "CMakeCache.txt"), "VANTOR_BUILD_BENCH:BOOL=OFF\n")
        done = self.run_script()
        self.assertEqual(done.returncode, 1)
        self.assertIn("not a build of the whole suite", done.stderr)
        self.assertFalse(os.path.exists(os.path.join(self.root, "tests", "test-costs.txt")))
        self.assertEqual(read(os.path.join(self.temporary, "LastTest.log")), LAST_LOG)


if __name__ == "__main__":
    SOURCE, WORK = sys.argv[1], sys.argv[2]
    unittest.main(argv=sys.argv[:1], verbosity=2)

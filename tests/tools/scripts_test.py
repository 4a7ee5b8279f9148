"""The scripts behind the test command: no false success, and no prefix but our own."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools"

PASSED = '<testcase name="a" status="run" result="completed"/>'
FAILED = '<testcase name="b" status="run" result="completed"><failure/></testcase>'
SKIPPED = '<testcase name="c" status="run" result="skipped"><skipped/></testcase>'
DISABLED = '<testcase name="d" status="notrun" result="suppressed"/>'


def report(*cases):
    return f"<testsuites><testsuite>{''.join(cases)}</testsuite></testsuites>"


def make_tree(tree, written, exit_code):
    """A build tree whose one GoogleTest program writes that report (None: none) and ends."""
    tree.mkdir()
    (tree / "report.xml").write_text(report(PASSED))  # left by an earlier run
    writes = "" if written is None else f"echo '{written}' >report.xml\n"
    (tree / "program.sh").write_text(f"{writes}exit {exit_code}\n")
    (tree / "CTestTestfile.cmake").write_text(
        f'add_test(program sh program.sh "--gtest_output=xml:Z:{tree}/report.xml")\n')
    return tree


def run_tests(*trees):
    run = subprocess.run([sys.executable, TOOLS / "run-tests.py", *trees],
                         capture_output=True, text=True)
    return run.stdout.splitlines()[-1], run.returncode


class Scripts(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory())).resolve()

    def test_only_cases_that_ran_and_held_pass(self):
        cases = [
            ("all held", report(PASSED, PASSED), 0, ("2 passed, 0 failed", 0)),
            ("one failed", report(PASSED, FAILED), 1, ("1 passed, 1 failed", 1)),
            ("exit 0 in mid-run", None, 0, ("0 passed, 1 failed", 1)),
            ("report cut short", report(PASSED)[:-5], 0, ("0 passed, 1 failed", 1)),
            ("filter matched nothing", report(), 0, ("0 passed, 1 failed", 1)),
            ("left out", report(PASSED, SKIPPED, DISABLED), 0, ("1 passed, 2 failed", 1)),
            ("crash after the report", report(PASSED), 5, ("1 passed, 1 failed", 1)),
        ]
        for name, written, exit_code, expected in cases:
            with self.subTest(name):
                tree = make_tree(self.folder / name, written, exit_code)
                self.assertEqual(run_tests(tree), expected)

    def test_a_bitness_without_tests_fails(self):
        good = make_tree(self.folder / "win32", report(PASSED), 0)
        empty = self.folder / "win64"
        empty.mkdir()
        (empty / "CTestTestfile.cmake").touch()
        self.assertEqual(run_tests(good, empty), ("1 passed, 1 failed", 1))

    def test_an_exported_prefix_is_not_used(self):
        prefix = subprocess.check_output(
            ["bash", "-c", '. "$0" && printenv WINEPREFIX', TOOLS / "wine-env.sh"], text=True,
            env={**os.environ, "WINEPREFIX": "/home/player/.wine", "BUILD": str(self.folder)})
        self.assertEqual(prefix.strip(), str(self.folder / "wineprefix"))


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""Runs ctest in each build tree and ends with the line "N passed, N failed".

    run-tests.py TREE... [-- CTEST_ARGUMENT...]

An exit code of 0 proves little here, as it is also how the library's error box ends a process.
A GoogleTest case passes only when its program's report says that it ran and held; any other
test counts as one case, by its ctest result.
"""
import json
import subprocess
import sys
from pathlib import Path
from xml.etree import ElementTree

REPORT_OPTION = "--gtest_output=xml:Z:"


def cases_in(report):
    try:
        return list(ElementTree.parse(report).iter("testcase"))
    except (OSError, ElementTree.ParseError):
        return []


def fault_of(case):
    """Why a case of a GoogleTest or ctest report did not pass; None when it did."""
    if case.find("failure") is not None or case.find("error") is not None:
        return "failed"
    if case.get("status") != "run" or case.find("skipped") is not None:
        return "did not run"
    return None


def report_of(test):
    for argument in test.get("command", []):
        if argument.startswith(REPORT_OPTION):
            return Path(argument[len(REPORT_OPTION):])
    return None


def results_of(name, program_fault, report):
    """(name, fault) for every case of one ctest test."""
    if report is None:
        return [(name, program_fault)]
    results = [(f"{name}: {case.get('classname')}.{case.get('name')}", fault_of(case))
               for case in cases_in(report)]
    if not results:
        return [(name, "reported no test case")]
    if program_fault and not any(fault for _, fault in results):
        results.append((name, program_fault))
    return results


def run_tree(tree, arguments):
    ctest = ["ctest", *arguments]
    listing = subprocess.run([*ctest, "--show-only=json-v1"], cwd=tree, stdout=subprocess.PIPE)
    tests = json.loads(listing.stdout or "{}").get("tests", [])
    if not tests:
        return [(tree.name, "ran no test")]
    reports = {test["name"]: report_of(test) for test in tests}
    summary = tree / "ctest.xml"
    for earlier in filter(None, [summary, *reports.values()]):
        earlier.unlink(missing_ok=True)

    subprocess.run([*ctest, "--output-on-failure", "-j6", "--output-junit", summary], cwd=tree)
    faults = {case.get("name"): fault_of(case) for case in cases_in(summary)}
    return [result for name, report in reports.items()
            for result in results_of(name, faults.get(name, "did not run"), report)]


def main(words):
    split = words.index("--") if "--" in words else len(words)
    results = [result for tree in words[:split]
               for result in run_tree(Path(tree).resolve(), words[split + 1:])]
    failures = [(name, fault) for name, fault in results if fault]
    for name, fault in failures:
        print(f"FAILED {name} ({fault})")
    print(f"{len(results) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures or not results else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

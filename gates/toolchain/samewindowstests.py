# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds the Windows suite to the native one, by googletest's own reports:
every native test from a test file that the Windows build compiles (its
compile commands say which) ran and passed under Wine, none missing,
renamed, disabled or skipped; so did every test of the Windows suite, its
own files' too; and the report counts nothing disabled, failed or in
error. The difference, if any, is printed.

  python3 gates/toolchain/samewindowstests.py NATIVEREPORT WINDOWSREPORT COMPILECOMMANDS
"""

import json
import os
import sys
import xml.etree.ElementTree as tree


def main():

    def cases(report):
        for suite in tree.parse(report).getroot().iter("testsuite"):
            for case in suite.iter("testcase"):
                yield suite.get("name") + "." + case.get("name"), case

    windows_files = {os.path.basename(entry["file"]) for entry in json.load(open(sys.argv[3]))}
    native = sorted(name for name, case in cases(sys.argv[1])
                    if os.path.basename(case.get("file", "")) in windows_files)
    ran = {}
    for name, case in cases(sys.argv[2]):
        if case.get("status") != "run" or case.get("result", "completed") != "completed":
            ran[name] = "not run (%s, %s)" % (case.get("status"), case.get("result"))
        elif case.find("failure") is not None or case.find("skipped") is not None:
            ran[name] = "failed or skipped"
        else:
            ran[name] = "passed"
    if not native:
        sys.exit("no native test comes from a file that the Windows build compiles")
    differences = ["%s: %s" % (name, ran.get(name, "missing")) for name in native if ran.get(name) != "passed"]
    # And every test of the Windows suite, the Windows-only ones too, by its
    # own report: none disabled, skipped, or not run.
    differences += ["%s: %s" % (name, state) for name, state in sorted(ran.items())
                    if state != "passed" and name not in native]
    totals = tree.parse(sys.argv[2]).getroot()
    for count in ("disabled", "failures", "errors"):
        if totals.get(count, "0") != "0":
            differences.append("the report counts %s %s" % (totals.get(count), count))
    if differences:
        print("Under Wine, the tests that did not run and pass:", *differences, sep="\n  ", file=sys.stderr)
        sys.exit(1)
    print("%d native tests from the shared test files, each run and passed under Wine, and all %d of the"
          " Windows suite" % (len(native), len(ran)))


if __name__ == "__main__":
    main()

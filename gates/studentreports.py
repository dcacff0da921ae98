# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds each student's JUnit report, from the grading command, to the
grades it wrote in FOLDER/grades.csv: each report names exactly the
learner's TESTS, every failure carries a message, and an exercise passes
in the grades where none of its tests failed, and only there.

  python3 gates/studentreports.py FOLDER TESTS
"""

import csv
import sys
import xml.etree.ElementTree as tree


def main():
    work, tests = sys.argv[1], sorted(sys.argv[2].split())
    rows = list(csv.DictReader(open(work + "/grades.csv")))
    for row in rows:
        cases = list(tree.parse("%s/%s.xml" % (work, row["student"])).iter("testcase"))
        if sorted(each.get("name") for each in cases) != tests:
            sys.exit("%s's report names other tests than the learner's" % row["student"])
        failed = {}
        for each in cases:
            failure = each.find("failure")
            if failure is not None and not failure.get("message"):
                sys.exit("%s's %s fails with no message" % (row["student"], each.get("name")))
            failed.setdefault(each.get("classname"), []).append(failure is not None)
        for exercise, failures in failed.items():
            if row[exercise] != ("fail" if any(failures) else "pass"):
                sys.exit("%s's %s is %s in the grades, but its report says otherwise" % (row["student"], exercise, row[exercise]))


if __name__ == "__main__":
    main()

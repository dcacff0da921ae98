# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds each student's reports, from the grading command, to the grades
it wrote in FOLDER/grades.csv: each JUnit report names exactly TESTS, the
learner's and those on the chains made for grading; every failure
carries a message; an exercise passes in the grades where none of its tests failed,
and only there; and the report to read, STUDENT.md, gives each exercise
its verdict from the grades, with a message where it did not pass.

  python3 gates/learner/studentreports.py FOLDER TESTS
"""

import csv
import re
import sys
import xml.etree.ElementTree as tree


def main():
    work, tests = sys.argv[1], set(sys.argv[2].split())
    rows = list(csv.DictReader(open(work + "/grades.csv")))
    for row in rows:
        student = row["student"]
        cases = list(tree.parse("%s/%s.xml" % (work, student)).iter("testcase"))
        names = set(each.get("name") for each in cases)
        if names != tests:
            sys.exit("%s's report leaves out %s, and names %s besides" %
                     (student, ", ".join(sorted(tests - names)) or "nothing", ", ".join(sorted(names - tests)) or "nothing"))
        failed = {}
        for each in cases:
            failure = each.find("failure")
            if failure is not None and not failure.get("message"):
                sys.exit("%s's %s fails with no message" % (student, each.get("name")))
            failed.setdefault(each.get("classname"), []).append(failure is not None)
        for exercise, failures in failed.items():
            if (row[exercise] == "pass") == any(failures):
                sys.exit("%s's %s is %s in the grades, but its report says otherwise" % (student, exercise, row[exercise]))
        readable = open("%s/%s.md" % (work, student)).read()
        for exercise in failed:
            said = re.search(r"^- \*\*%s\*\*: ([a-z]+)(\. .+)?$" % exercise, readable, re.M)
            if not said or said.group(1) != row[exercise] or (row[exercise] != "pass" and not said.group(2)):
                sys.exit("%s.md does not say %s for %s, with why" % (student, row[exercise], exercise))


if __name__ == "__main__":
    main()

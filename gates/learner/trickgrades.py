# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds the grades of the tricks, each a student who sent one file alone,
exercises/EXERCISE/FOLDER/TRICK.cpp, named EXERCISE.TRICK: in GRADES.csv, its exercise gets the verdict of its
"verdict:" line (refused where it has none), every other exercise is
missing, and the score is 0; and the student's reports, FOLDER/STUDENT.md
or FOLDER/STUDENT.xml, say, for its exercise, the message of its "says:"
line.

  python3 gates/learner/trickgrades.py GRADES.csv FOLDER TRICK.cpp...
"""

import csv
import os
import re
import sys
import xml.etree.ElementTree as tree


def lines(text, key):
    """The text of the comment line "// KEY: ...", with the comment lines
    after it that go on with it."""
    found = re.search(r"^// %s: (.*(?:\n// (?!\w+: ).+)*)" % key, text, re.M)
    return re.sub(r"\n// ", " ", found.group(1)) if found else None


def main():
    grades, work, tricks = sys.argv[1], sys.argv[2], sys.argv[3:]
    rows = {row["student"]: row for row in csv.DictReader(open(grades))}
    tried = 0
    for trick in sorted(tricks):
        exercise = trick.split("/")[-3]
        student = exercise + "." + os.path.basename(trick)[:-len(".cpp")]
        text = open(trick).read()
        verdict = lines(text, "verdict") or "refused"
        says = lines(text, "says")
        if student not in rows or says is None:
            sys.exit("%s: not graded, or it says nothing" % trick)
        row = rows[student]
        if row[exercise] != verdict:
            sys.exit("%s: %s is %s, not %s" % (trick, exercise, row[exercise], verdict))
        others = [name for name in row if name not in ("student", "score", exercise) and row[name] != "missing"]
        if others or row["score"] != "0":
            sys.exit("%s: graded %s, beyond its one file" % (trick, row))
        readable = open("%s/%s.md" % (work, student)).read()
        reported = " ".join(each.get("message", "") + " " + (each.text or "")
                            for each in tree.parse("%s/%s.xml" % (work, student)).iter("failure"))
        if says not in readable and says not in reported:
            sys.exit("%s: the reports of %s do not say: %s\n%s" % (trick, student, says, readable))
        tried += 1
    if not tried:
        sys.exit("no trick was tried")


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Fails where a file under FOLDER is within 3 lines of one of the ANSWERS:
where, comments, blank lines and lines of braces alone aside, the lines
that are in one of the two and not in the other number 3 or fewer. A stub
is far from its answer (every line of the answer's body is yet to be
written, and the stub's own lines go); a wrong answer kept by the checks
is within a line or two.

  python3 gates/learner/nearanswers.py FOLDER ANSWER...
"""

import collections
import os
import re
import sys


def significant(text):
    """The file's lines that say something, as a multiset."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    kept = collections.Counter()
    for line in text.splitlines():
        line = re.sub(r"//.*$", "", line).strip()
        if line and not re.fullmatch(r"[{}();]*", line):
            kept[line] += 1
    return kept


def main():
    folder, answers = sys.argv[1], sys.argv[2:]
    if not answers:
        sys.exit("no answer to compare with")
    known = {answer: significant(open(answer).read()) for answer in answers}
    near = []
    for root, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(root, name)
            try:
                text = open(path, encoding="utf-8").read()
            except (UnicodeDecodeError, OSError):
                continue
            lines = significant(text)
            for answer, theirs in known.items():
                apart = sum(((lines - theirs) + (theirs - lines)).values())
                if apart <= 3:
                    near.append("%s is %d lines from %s" % (path, apart, answer))
    if near:
        sys.exit("\n".join(near))


if __name__ == "__main__":
    main()

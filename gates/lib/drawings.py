# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Prints the drawings in the text on standard input, each with its line in
words after it, and each followed by an empty line, in their order; a
debugger's prompt before a line is left out.

  python3 gates/lib/drawings.py <TEXT
"""

import re
import sys


def isdrawing(line):
    """Whether the line is part of a drawing: a link and its arrow, a line
    that goes on below one, or the drawing in words."""
    return bool(re.match(r"^ *[a-z]+ [═=]+[▶>╝+]| +[▲║^|]| *in words: ", line))


def main():
    inside = False
    for line in sys.stdin.read().split("\n"):
        line = re.sub(r"^(\((gdb|lldb)\) )+", "", line).rstrip()
        drawing = isdrawing(line)
        if inside and not drawing:
            print()
        if drawing:
            print(line)
        inside = drawing
    if inside:
        print()


if __name__ == "__main__":
    main()

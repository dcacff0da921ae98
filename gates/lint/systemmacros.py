# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Prints the names that the project's own lines use from the system's
headers, a line each: the devices they open, by their "/dev/..." paths,
and the macros that a system header defines (GoogleTest's aside), from a
source's compile run again twice, -E -fdirectives-only for its own lines
and -E -dD for every macro defined. A line is the project's own when it
comes from under SOURCEFOLDER or from no absolute path.

  python3 gates/lint/systemmacros.py SOURCEFOLDER/ OWNLINES DEFINED
"""

import re
import sys


def main():
    root = sys.argv[1]
    def lines(path):
        current = None
        for line in open(path, encoding="utf-8", errors="replace"):
            mark = re.match(r'^# [0-9]+ "([^"]+)"', line)
            if mark:
                current = mark.group(1)
            else:
                yield current, line
    own = set()
    for origin, line in lines(sys.argv[2]):
        if origin and (origin.startswith(root) or not origin.startswith(("/", "<"))):
            line = re.sub(r"//.*", "", line)
            # The devices that the project's own lines open, by their paths.
            for device in re.findall(r'"(/dev/[^"]*)"', line):
                print(device)
            line = re.sub(r'"([^"\\]|\\.)*"', '""', line)
            own.update(re.findall(r"\b[A-Za-z_][A-Za-z0-9_]*\b", line))
    system = set()
    for origin, line in lines(sys.argv[3]):
        define = re.match(r"^#define ([A-Za-z_][A-Za-z0-9_]*)", line)
        if define and origin and origin.startswith("/") and not origin.startswith(root) and \
                not re.search(r"/g(test|mock)/", origin):
            system.add(define.group(1))
    for name in sorted(own & system):
        print(name)


if __name__ == "__main__":
    main()

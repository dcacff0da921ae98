# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Prints every command that the pages show, a line each, in the pages'
order: the page and the line the command stands on (PAGE:LINE), "block"
or "inline", and the command, with a tab after each. A command is a line of a fenced block whose first line starts with
one of the PROGRAMS (a regular expression of their names), or an inline
code span of two words or more that starts with one; it may start with the
environment it sets (NAME=VALUE ...), and a block's line that ends in a
backslash goes on on the next.

  python3 gates/lib/pagecommands.py PROGRAMS PAGE...
"""

import re
import sys


def program(starts, text):
    """Whether the text starts with one of the programs, after any NAME=VALUE."""
    return starts.match(re.sub(r'^([A-Z_][A-Z0-9_]*=("[^"]*"|[^ ]*) +)*', "", text))


def spans(starts, page, paragraph):
    """The inline commands of a paragraph, a list of (line number, text): a
    span may go on over its lines, and is named by the line it starts on."""
    text, starts_at = "", []
    for number, line in paragraph:
        starts_at.append((len(text), number))
        text += line + " "
    for found in re.finditer(r"`([^`]+)`", text):
        span = " ".join(found.group(1).split())
        if program(starts, span) and " " in span:
            number = [line for at, line in starts_at if at <= found.start()][-1]
            print("%s:%d\tinline\t%s" % (page, number, span))


def commands(starts, page):
    block, paragraph = None, []
    for number, line in enumerate(open(page, encoding="utf-8").read().split("\n") + [""], start=1):
        if block is None and (line.startswith("```") or not line.strip()):
            spans(starts, page, paragraph)
            paragraph = []
        if line.startswith("```"):
            if block is None:
                block = [] if line == "```" else [(number, "```")]
            else:
                lines = []
                for at, each in block:
                    if lines and lines[-1][1].endswith("\\"):
                        lines[-1] = (lines[-1][0], lines[-1][1][:-1].rstrip() + " " + each.strip())
                    else:
                        lines.append((at, each))
                if lines and lines[0][1] != "```" and program(starts, lines[0][1]):
                    for at, each in lines:
                        if program(starts, each):
                            print("%s:%d\tblock\t%s" % (page, at, each))
                block = None
        elif block is not None:
            block.append((number, line))
        else:
            paragraph.append((number, line))


def main():
    starts = re.compile(r"^(%s)( |$)" % sys.argv[1])
    for page in sys.argv[2:]:
        commands(starts, page)


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Prints every command that the pages show, a line each, in the pages'
order: the page, "block" or "inline", and the command, with a tab after
each. A command is a line of a fenced block whose first line starts with
one of the PROGRAMS (a regular expression of their names), or an inline
code span of two words or more that starts with one; it may start with the
environment it sets (NAME=VALUE ...), and a block's line that ends in a
backslash goes on on the next.

  python3 gates/pagecommands.py PROGRAMS PAGE...
"""

import re
import sys


def program(starts, text):
    """Whether the text starts with one of the programs, after any NAME=VALUE."""
    return starts.match(re.sub(r'^([A-Z_][A-Z0-9_]*=("[^"]*"|[^ ]*) +)*', "", text))


def spans(starts, page, paragraph):
    """The inline commands of a paragraph: a span may go on over its lines."""
    for span in re.findall(r"`([^`]+)`", " ".join(paragraph)):
        span = " ".join(span.split())
        if program(starts, span) and " " in span:
            print("%s\tinline\t%s" % (page, span))


def commands(starts, page):
    block, paragraph = None, []
    for line in open(page, encoding="utf-8").read().split("\n") + [""]:
        if block is None and (line.startswith("```") or not line.strip()):
            spans(starts, page, paragraph)
            paragraph = []
        if line.startswith("```"):
            if block is None:
                block = [] if line == "```" else ["```"]
            else:
                lines = []
                for each in block:
                    if lines and lines[-1].endswith("\\"):
                        lines[-1] = lines[-1][:-1].rstrip() + " " + each.strip()
                    else:
                        lines.append(each)
                if lines and lines[0] != "```" and program(starts, lines[0]):
                    for each in lines:
                        if program(starts, each):
                            print("%s\tblock\t%s" % (page, each))
                block = None
        elif block is not None:
            block.append(line)
        else:
            paragraph.append(line)


def main():
    starts = re.compile(r"^(%s)( |$)" % sys.argv[1])
    for page in sys.argv[2:]:
        commands(starts, page)


if __name__ == "__main__":
    main()

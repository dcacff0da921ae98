# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Fails unless the README's pictures, in their order, each under its
caption, are what gdb draws in the README's transcript at the same step.

  python3 gates/learner/readmepictures.py README
"""

import re
import sys


def main():
    text = open(sys.argv[1], encoding="utf-8").read()
    blocks, block = [], None
    for line in text.split("\n"):
        if line.startswith("```"):
            if block is None:
                block = []
            else:
                blocks.append(block)
                block = None
        elif block is not None:
            block.append(line)
    pictures = next(block for block in blocks if block and block[0].startswith("before:"))
    transcript = next(block for block in blocks if block and block[0].startswith("Breakpoint 1 at"))

    # The README's pictures: each caption, and the lines drawn under it.
    shown = []
    for line in pictures:
        if re.match(r"^(before|step [0-9]+):", line):
            shown.append((line, []))
        elif line:
            shown[-1][1].append(line)

    # gdb's drawings in the transcript, each with the source line that gdb
    # showed last before it: the line that the next step runs.
    drawn, source, inside = [], None, False
    for line in transcript:
        if re.match(r"^[0-9]+\t", line):
            source = line.split("\t", 1)[1].strip()
        drawing = bool(re.match(r"^([a-z]+ ═| +[▲║]|in words: )", line))
        if drawing and not inside:
            drawn.append((source, []))
        if drawing:
            drawn[-1][1].append(line)
        inside = drawing

    if len(shown) != len(drawn):
        sys.exit("the README shows %d pictures, and gdb draws %d" % (len(shown), len(drawn)))
    for step, ((caption, picture), (_, drawing)) in enumerate(zip(shown, drawn)):
        if picture != drawing:
            sys.exit("under %r the README shows\n%s\nbut gdb draws there\n%s" %
                     (caption, "\n".join(picture), "\n".join(drawing)))
        expected = "before:" if step == 0 else "step %d: %s" % (step, drawn[step - 1][0])
        if not caption.startswith(expected):
            sys.exit("picture %d is captioned %r, but gdb draws it after %r" % (step + 1, caption, expected))


if __name__ == "__main__":
    main()

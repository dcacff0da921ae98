# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Writes the gdb script that draws the exercises page's pictures from the
answers: for each picture, "before: CALL", a breakpoint on the line of the
drawing driver that holds CALL, then draw of the links that the picture
before the call names, one step, and draw of those that the picture after
it names. PICTURES gets the page's pictures, in order, as gates/drawings.py
prints what gdb draws.

  python3 gates/exercisepictures.py PAGE DRIVER PICTURES >GDBSCRIPT
"""

import re
import sys


def main():
    page, driver, expected = sys.argv[1:]
    lines = open(page, encoding="utf-8").read().split("\n")
    calls = open(driver, encoding="utf-8").read().split("\n")
    pictures, block = [], None
    for line in lines:
        if line.strip().startswith("```"):
            if block is None:
                block = []
            else:
                text = [each for each in block]
                if text and text[0].strip().startswith("before: "):
                    pictures.append(text)
                block = None
        elif block is not None:
            block.append(line)
    if not pictures:
        sys.exit("the page draws no exercise")
    print("source doc/chain.py")
    shown = []
    for picture in pictures:
        indent = min(len(each) - len(each.lstrip()) for each in picture if each.strip())
        picture = [each[indent:].rstrip() for each in picture]
        call = picture[0][len("before: "):]
        after = picture.index("after:")
        before_lines = [each for each in picture[1:after] if each]
        after_lines = [each for each in picture[after + 1:] if each]
        number = next((n + 1 for n, each in enumerate(calls) if each.strip() == call), None)
        if number is None:
            sys.exit("gates/drawn/exercises.cpp has no line " + call)
        def names(drawing):
            return [m.group(1) for m in (re.match(r"^ *([a-z]+) ═", each) for each in drawing) if m]
        print("break exercises.cpp:%d" % number)
        shown.append((call, before_lines, after_lines, names(before_lines), names(after_lines)))
    print("run")
    for call, _, _, before, after in shown:
        print("draw " + " ".join(before))
        print("next")
        print("draw " + " ".join(after))
        print("continue")
    with open(expected, "w", encoding="utf-8") as out:
        for call, before, after, _, _ in shown:
            out.write("\n".join(before) + "\n\n" + "\n".join(after) + "\n\n")


if __name__ == "__main__":
    main()

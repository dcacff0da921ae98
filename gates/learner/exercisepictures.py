# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Writes the gdb script that draws the exercises page's pictures from the
answers: for each picture, "before: CALL", a breakpoint on the line of the
exercise's drawing driver, exercises/EXERCISE/drawn.cpp, that holds CALL,
then draw of the links that the picture before the call names, one step,
and draw of those that the picture after it names; each exercise's in its
program, PROGRAMS/EXERCISE_drawn. PICTURES gets the page's pictures, in
order, as gates/lib/drawings.py prints what gdb draws.

  python3 gates/learner/exercisepictures.py PAGE PICTURES PROGRAMS EXERCISE... >GDBSCRIPT
"""

import re
import sys


def main():
    page, expected, programs = sys.argv[1:4]
    lines = open(page, encoding="utf-8").read().split("\n")
    calls = {exercise: open("exercises/%s/drawn.cpp" % exercise, encoding="utf-8").read().split("\n")
             for exercise in sys.argv[4:]}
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
        found = [(exercise, n + 1) for exercise, text in calls.items()
                 for n, each in enumerate(text) if each.strip() == call]
        if len(found) != 1:
            sys.exit("not one exercises/*/drawn.cpp has the line %s: %s" % (call, found))
        def names(drawing):
            return [m.group(1) for m in (re.match(r"^ *([a-z]+) ═", each) for each in drawing) if m]
        shown.append((call, before_lines, after_lines, names(before_lines), names(after_lines), found[0]))
    # Each exercise's pictures in its own program, in the page's order.
    program = None
    for _, _, _, before, after, (exercise, number) in shown:
        if exercise != program:
            if program is not None:
                print("kill")
            print("file %s/%s_drawn" % (programs, exercise))
            print("delete")
            print("break %s/drawn.cpp:%d" % (exercise, number))
            print("run")
            program = exercise
        else:
            print("break %s/drawn.cpp:%d" % (exercise, number))
            print("continue")
        print("draw " + " ".join(before))
        print("next")
        print("draw " + " ".join(after))
    with open(expected, "w", encoding="utf-8") as out:
        for call, before, after, _, _, _ in shown:
            out.write("\n".join(before) + "\n\n" + "\n".join(after) + "\n\n")


if __name__ == "__main__":
    main()

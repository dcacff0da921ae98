# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""The gates' headers, read in this one place. A gate is a script in a room,
gates/ROOM/SCRIPT, a name without a dot (lib/ is no room), and its header's
lines register it and name the pages' commands that it runs:

  # gate NAME [ARGUMENT...]: [quick] TIMEOUT S [PROCESSORS N] [COST C] [LOCK NAME] ...
  # command KEY: PATTERN

  python3 gates/lib/headers.py gates GATES
      a line for each gate, for gates/CMakeLists.txt:
      ROOM|SCRIPT|NAME ARGUMENT... : WORDS
  python3 gates/lib/headers.py commands GATES
      a line for each command, for lib.sh: KEY ROOM/SCRIPT:LINE PATTERN
  python3 gates/lib/headers.py knownbad GATES
      a line for each known-bad change, for gates/CMakeLists.txt:
      ROOM|SCRIPT|CHANGE|GATE (its SAYS is read by lib/knownbad.sh)

A gate's known-bad changes are the changes that it must reject, each a
POSIX sh script, gates/ROOM/SCRIPT.bad/CHANGE.sh, run at the top of a
scratch copy of the tracked files, with a line for each gate that must
reject it and the words its failure must say:

  # knownbad GATE: SAYS

GATES is the gates' folder. A script that registers no gate, a gate not
named after its script (NAME, or NAME.SUFFIX where it registers several),
and a line that looks like a gate's and is not one stop it, with the
script and the line named.
"""

import os
import re
import sys

ROOMS = ("lint", "build", "toolchain", "package", "learner")
GATE = re.compile(r"^# gate ([^ :]+)([^:]*): (.*)$")
COMMAND = re.compile(r"^# command ([a-z0-9]+): (.*)$")
# "#gate x: ...", "# gate x ... TIMEOUT 60" without its colon, say.
KNOWNBAD = re.compile(r"^# knownbad ([^ :]+): (.+)$")
LOOKALIKE = re.compile(r"^# *[Gg][Aa][Tt][Ee]([^a-z'/]|$)|^#.*TIMEOUT +[0-9]")


def scripts(gates):
    """Every gate's script, as ROOM/SCRIPT, in order."""
    found = []
    for room in sorted(os.listdir(gates)):
        folder = os.path.join(gates, room)
        if not os.path.isdir(folder) or room == "lib":
            continue
        if room not in ROOMS:
            sys.exit("gates/%s is no room of gates: they are %s, and lib/" % (room, ", ".join(ROOMS)))
        for name in sorted(os.listdir(folder)):
            if "." not in name and os.path.isfile(os.path.join(folder, name)):
                found.append(room + "/" + name)
    return found


def knownbad(gates, registered):
    """Prints the known-bad changes, each for a gate that its script
    registers."""
    for script in scripts(gates):
        folder = os.path.join(gates, script + ".bad")
        if not os.path.isdir(folder):
            continue
        changes = sorted(name for name in os.listdir(folder) if name.endswith(".sh"))
        if not changes:
            sys.exit("gates/%s.bad holds no change, CHANGE.sh" % script)
        for change in changes:
            said = 0
            with open(os.path.join(folder, change), encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    found = KNOWNBAD.match(line.rstrip("\n"))
                    if not found:
                        continue
                    if found.group(1) not in registered.get(script, ()):
                        sys.exit("gates/%s.bad/%s:%d: %s is no gate of gates/%s"
                                 % (script, change, number, found.group(1), script))
                    room, name = script.split("/")
                    # Its words are lib/knownbad.sh's to read: any character may be among them.
                    print("%s|%s|%s|%s" % (room, name, change[:-len(".sh")], found.group(1)))
                    said += 1
            if not said:
                sys.exit("gates/%s.bad/%s names no gate that must reject it: # knownbad GATE: SAYS" % (script, change))


def main():
    kind, gates = sys.argv[1:]
    registered = {}
    for script in scripts(gates):
        room, name = script.split("/")
        with open(os.path.join(gates, script), encoding="utf-8") as text:
            for number, line in enumerate(text, 1):
                line = line.rstrip("\n")
                where = "gates/%s:%d" % (script, number)
                gate, command = GATE.match(line), COMMAND.match(line)
                if gate:
                    if gate.group(1).split(".")[0] != name:
                        sys.exit("%s: the gate %s is not named after its script: call it %s, or %s.SUFFIX"
                                 % (where, gate.group(1), name, name))
                    registered[script] = registered.get(script, ()) + (gate.group(1),)
                    if kind == "gates":
                        print("%s|%s|%s%s : %s" % (room, name, gate.group(1), gate.group(2), gate.group(3)))
                elif LOOKALIKE.match(line):
                    sys.exit("%s: not a gate's line: %s" % (where, line))
                elif command and kind == "commands":
                    print(command.group(1), "%s:%d" % (script, number), command.group(2))
        if script not in registered:
            sys.exit("gates/%s registers no gate: it needs a line\n"
                     "  # gate NAME [ARGUMENT...]: [quick] TIMEOUT S ..." % script)


    if kind == "knownbad":
        knownbad(gates, registered)


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Drives gdb as VS Code's C/C++ extension does, through its MI, with a
configuration of .vscode/launch.json, and checks what the learner sees.

The configuration's program, its environment and its setupCommands are
used as the extension uses them: a setup command starting with "-" is sent
as an MI command, any other through the console. Stopped at a breakpoint
on FUNCTION, the frame's argument and the Variables pane show the link
NAME as the chain it starts, *NAME opens onto its cell's value and next,
and `draw LINKS` in the Debug Console draws the pictures given, one at the
stop and one after each `next`; then, the breakpoint cleared, the program
runs to its end, normally, writing to a terminal of its own, as the editor
gives it one, and not into the MI.

gdb and the terminal are this machine's, or where the commands given start
them: in a container, say, whose paths --workspace then names.

  python3 gates/lib/vscodegdb.py CONFIGURATION --break FUNCTION --chain NAME=CHAIN
      --opens VALUE,NEXT --draw LINKS --pictures FILE --output TEXT
      [--input ID=VALUE] [--gdb COMMAND] [--terminal COMMAND] [--workspace FOLDER]
"""

import argparse
import json
import os
import pty
import re
import select
import shlex
import subprocess
import sys
import time

import launchconfig


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("configuration", help="the name of the configuration in .vscode/launch.json")
    parser.add_argument("--gdb", default="gdb", help="the command that starts gdb")
    parser.add_argument("--terminal", help="a command that opens a terminal, writes its path on a line,"
                        " then what is written to it; without it, a terminal of this machine's")
    parser.add_argument("--workspace", default=os.getcwd(), help="${workspaceFolder} as gdb sees it")
    launchconfig.addoptions(parser)
    return parser.parse_args()


def cstring(text):
    """An MI c-string, its quotes and escapes undone."""
    out, at = bytearray(), 1
    while at < len(text) - 1:
        char = text[at]
        if char == "\\":
            at += 1
            char = text[at]
            if char in "01234567":
                digits = re.match(r"[0-7]{1,3}", text[at:]).group(0)
                out.append(int(digits, 8))
                at += len(digits)
                continue
            out += {"n": b"\n", "t": b"\t", "r": b"\r"}.get(char, char.encode())
        else:
            out += char.encode()
        at += 1
    return out.decode("utf-8", "replace")


class terminal:
    """The program's own terminal, as the editor gives it one: a pseudo
    terminal of this machine's, or the one that a command opens."""

    def __init__(self, command):
        self.process = None
        self.written = b""
        if command is None:
            self.reader, program_side = pty.openpty()
            self.path = os.ttyname(program_side)
            return
        self.process = subprocess.Popen(shlex.split(command), stdout=subprocess.PIPE)
        self.reader = self.process.stdout.fileno()
        while b"\n" not in self.written:
            if not select.select([self.reader], [], [], 60)[0]:
                sys.exit("the terminal's command wrote no path within 60 s")
            data = os.read(self.reader, 65536)
            if not data:
                sys.exit("the terminal's command ended before it wrote its path")
            self.written += data
        path, self.written = self.written.split(b"\n", 1)
        self.path = path.decode().strip()

    def output(self):
        """What the program wrote to it, once nothing more comes for a second."""
        while select.select([self.reader], [], [], 1)[0]:
            try:
                data = os.read(self.reader, 65536)
            except OSError:
                break
            if not data:
                break
            self.written += data
        if self.process is not None:
            self.process.kill()
        return self.written


class session:
    """gdb, spoken to through its MI."""

    def __init__(self, command):
        self.gdb = subprocess.Popen(shlex.split(command) + ["--interpreter=mi3", "-q"], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE)
        self.token = 0
        self.console = []
        self.lines = []
        self.pending = b""

    def fail(self, message):
        self.gdb.kill()
        sys.exit("gdb's MI: " + message)

    def record(self, deadline=60):
        """The next line that gdb writes, read with no buffer of Python's own,
        so that select sees what is still to read."""
        end = time.time() + deadline
        while b"\n" not in self.pending:
            if time.time() > end:
                self.fail("no answer within %d s; the last lines: %s" % (deadline, self.lines[-5:]))
            if select.select([self.gdb.stdout], [], [], 1)[0]:
                data = os.read(self.gdb.stdout.fileno(), 65536)
                if not data:
                    self.fail("gdb ended")
                self.pending += data
        line, self.pending = self.pending.split(b"\n", 1)
        line = line.decode("utf-8", "replace")
        self.lines.append(line)
        if line.startswith("~"):
            self.console.append(cstring(line[1:]))
        return line

    def send(self, command):
        """Sends an MI command, and returns its result record."""
        self.token += 1
        self.gdb.stdin.write(("%d%s\n" % (self.token, command)).encode())
        self.gdb.stdin.flush()
        while True:
            line = self.record()
            if line.startswith("%d^" % self.token):
                if line.startswith("%d^error" % self.token):
                    self.fail("%s: %s" % (command, line))
                return line

    def stopped(self):
        while True:
            line = self.record()
            if line.startswith("*stopped"):
                return line

    def consolecommand(self, text):
        self.console.clear()
        self.send("-interpreter-exec console %s" % json.dumps(text))
        return "".join(self.console)


def arrowed(chain):
    """A pattern of the chain as MI writes it, its arrows maybe escaped."""
    return r" (→|\\342\\206\\222) ".join(re.escape(each) for each in chain.split(" → "))


def main():
    given = arguments()
    chosen = launchconfig.launch(given, "cppdbg", given.workspace, "gdb's MI")
    config, expand, pictures = chosen.config, chosen.expand, chosen.pictures
    name, chain, value, following = chosen.name, chosen.chain, chosen.value, chosen.following
    own = terminal(given.terminal)
    gdb = session(given.gdb)
    gdb.send("-environment-cd %s" % json.dumps(expand(config["cwd"])))
    gdb.send("-file-exec-and-symbols %s" % json.dumps(expand(config["program"])))
    gdb.send("-inferior-tty-set %s" % own.path)
    for each in config.get("environment", []):
        gdb.send("-gdb-set environment %s=%s" % (each["name"], expand(each["value"])))
    for each in config["setupCommands"]:
        text = expand(each["text"])
        gdb.send(text if text.startswith("-") else "-interpreter-exec console %s" % json.dumps(text))
    gdb.send("-break-insert -f %s" % given.function)
    gdb.send("-exec-run")
    stop = gdb.stopped()
    if 'reason="breakpoint-hit"' not in stop or given.function not in stop:
        gdb.fail("did not stop in %s: %s" % (given.function, stop))
    listed = gdb.send("-stack-list-arguments --all-values 0 0")
    if not re.search(r'name="%s",value="(@0x[0-9a-f]+: )?%s[ "]' % (name, arrowed(chain)), listed):
        gdb.fail("the frame's argument %s is not the chain %s: %s" % (name, chain, listed))
    created = gdb.send("-var-create shown * %s" % name)
    if not re.search(r'value="%s"' % arrowed(chain), created):
        gdb.fail("the Variables pane's %s is not the chain %s: %s" % (name, chain, created))
    gdb.send("-var-create cell * *%s" % name)
    children = gdb.send("-var-list-children --all-values cell")
    if 'exp="public"' in children:
        # The access of the members, which an editor shows through.
        children = gdb.send("-var-list-children --all-values cell.public")
    if not re.search(r'exp="value"[^}]*value="%s"' % value, children) or \
            not re.search(r'exp="next"[^}]*value="%s' % arrowed(following), children):
        gdb.fail("*%s does not open onto its cell's value %s and next, the chain %s: %s" %
                 (name, value, following, children))
    drawn = [gdb.consolecommand("draw " + given.draw)]
    for _ in pictures[1:]:
        gdb.send("-exec-next")
        gdb.stopped()
        drawn.append(gdb.consolecommand("draw " + given.draw))
    for number, (picture, drawing) in enumerate(zip(pictures, drawn)):
        if drawing.rstrip("\n") != picture.strip("\n"):
            gdb.fail("draw %s at step %d prints\n%s\nnot\n%s" % (given.draw, number, drawing, picture))
    # The breakpoint off, as the learner clears it, and on to the end.
    gdb.send("-break-delete")
    gdb.send("-exec-continue")
    stop = gdb.stopped()
    if 'reason="exited-normally"' not in stop:
        gdb.fail("the program did not end normally: " + stop)
    gdb.send("-gdb-exit")
    output = own.output()
    if given.output.encode() not in output:
        gdb.fail("the program's own terminal did not get its output: %r" % output)
    if any(given.output in line for line in gdb.lines):
        gdb.fail("the program's output crossed gdb's MI")
    print("gdb's MI, %s: %s is %s, *%s opens onto value %s and next %s, draw %s draws the %d pictures,"
          " and the program writes to its own terminal" %
          (given.configuration, name, chain, name, value, following, given.draw, len(pictures)))


if __name__ == "__main__":
    main()

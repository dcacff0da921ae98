# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Runs COMMAND... in a terminal of its own, 100 lines by 200 columns, as a
learner types into it: each line of standard input is typed after the
terminal shows a prompt that PROMPT, a regular expression, matches. Prints
what the terminal showed, without its escape sequences; fails when a prompt
does not come within a minute, or the command does not end normally.

  python3 gates/lib/typed.py PROMPT COMMAND... <LINES
"""

import fcntl
import os
import pty
import re
import select
import struct
import sys
import termios
import time


class terminal:
    """The command, started in a pseudo terminal, and what it showed."""

    def __init__(self, command):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            # The size is set before the program starts, so that it reads this one.
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", 100, 200, 0, 0))
            os.environ["TERM"] = "dumb"
            os.execvp(command[0], command)
        self.shown = b""

    def until(self, pattern, seconds):
        """Reads until the pattern shows, or for the seconds given; False when
        it does not show, or the terminal closes."""
        start, deadline = len(self.shown), time.time() + seconds
        while time.time() < deadline:
            if pattern is not None and pattern.search(self.shown, start):
                return True
            if select.select([self.fd], [], [], 0.2)[0]:
                try:
                    data = os.read(self.fd, 65536)
                except OSError:
                    return False
                if not data:
                    return False
                self.shown += data
        return False

    def show(self):
        text = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]", b"", self.shown).replace(b"\r\n", b"\n")
        sys.stdout.buffer.write(text)


def main():
    prompt = re.compile(sys.argv[1].encode())
    lines = sys.stdin.read().splitlines()
    typing = terminal(sys.argv[2:])
    for line in lines:
        if not typing.until(prompt, 60):
            typing.show()
            sys.exit("no prompt came before: " + line)
        os.write(typing.fd, line.encode() + b"\n")
    typing.until(None, 3)
    typing.show()
    _, status = os.waitpid(typing.pid, 0)
    sys.exit(0 if os.WIFEXITED(status) else 1)


if __name__ == "__main__":
    main()

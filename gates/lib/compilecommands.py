# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Prints the compile command of each file under FOLDER, a line each, as a
build's compile_commands.json gives them.

  python3 gates/lib/compilecommands.py COMPILECOMMANDS FOLDER/
"""

import json
import sys


def main():
    for each in json.load(open(sys.argv[1])):
        if each["file"].startswith(sys.argv[2]):
            print(each["command"])


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Fails unless each configuration of .vscode/launch.json names a program
for Windows, and that program, for every exercise of the lab's pick list,
is a file that the build in the current folder made.

  python3 gates/toolchain/windowsprograms.py
"""

import json
import os
import sys


def main():
    launch = json.load(open(".vscode/launch.json"))
    picked = next(each for each in launch["inputs"] if each["id"] == "exercise")["options"]
    for config in launch["configurations"]:
        program = config.get("windows", {}).get("program")
        if program is None:
            sys.exit("%s has no program for Windows" % config["name"])
        for exercise in picked:
            path = program.replace("${workspaceFolder}", os.getcwd()).replace("${input:exercise}", exercise)
            if not os.path.isfile(path):
                sys.exit("%s starts %s on Windows, which the MinGW build did not make" % (config["name"], path))


if __name__ == "__main__":
    main()

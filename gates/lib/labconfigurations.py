# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Fails unless VS Code's lab configurations build with the lab preset's
build of the exercises and start, in BUILDFOLDER/lab, the program of the
exercise picked, and the exercises to pick are the STUBS, in the lab's
order.

  python3 gates/lib/labconfigurations.py BUILDFOLDER STUBS
"""

import json
import sys
from launchconfig import taskcommands


def main():
    folder, stubs = sys.argv[1], sys.argv[2].split()
    launch = json.load(open(".vscode/launch.json"))
    commands = " && ".join(taskcommands("the lab build"))
    if commands != "cmake --preset lab && cmake --build --preset lab --target exercises":
        sys.exit("the lab build task runs " + commands)
    labs = [each for each in launch["configurations"] if each.get("preLaunchTask") == "the lab build"]
    if sorted(each["type"] for each in labs) != ["cppdbg", "lldb-dap"]:
        sys.exit("the lab has no gdb and lldb configuration")
    for each in labs:
        if each["program"] != "${workspaceFolder}/%s/lab/exercises/${input:exercise}_mine" % folder:
            sys.exit(each["name"] + " starts " + each["program"])
    picked = next(each for each in launch["inputs"] if each["id"] == "exercise")["options"]
    if picked != stubs:
        sys.exit("the exercises to pick are %s, not the stubs %s" % (picked, stubs))


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds the lesson's configurations of .vscode/launch.json to the README:
each one's build task runs DEBUGBUILDCOMMAND, the README's debug build, a
process a step, and starts the debug build's program; and
.vscode/extensions.json recommends the extensions that the configurations
and the presets need, and no other.

  python3 gates/lib/lessonconfigurations.py DEBUGBUILDCOMMAND
"""

import json
import sys
from launchconfig import taskcommands


def main():
    launch = json.load(open(".vscode/launch.json"))
    # The lesson's configurations; the lab's are the exercises gate's.
    for config in launch["configurations"]:
        if config.get("preLaunchTask") == "the lab build":
            continue
        commands = " && ".join(taskcommands(config.get("preLaunchTask")))
        if commands != sys.argv[1]:
            sys.exit("%s builds with %s, not %s" % (config["name"], commands, sys.argv[1]))
        if config["program"] != "${workspaceFolder}/build/debug/linkedlistdemo":
            sys.exit("%s starts %s, not the debug build's program" % (config["name"], config["program"]))
    # The editor offers the extensions that the configurations and the presets
    # need, and no other.
    needed = {"cppdbg": "ms-vscode.cpptools", "lldb-dap": "llvm-vs-code-extensions.lldb-dap"}
    wanted = sorted({needed[each["type"]] for each in launch["configurations"]} | {"ms-vscode.cmake-tools"})
    offered = sorted(json.load(open(".vscode/extensions.json"))["recommendations"])
    if offered != wanted:
        sys.exit(".vscode/extensions.json recommends %s, not %s" % (offered, wanted))


if __name__ == "__main__":
    main()

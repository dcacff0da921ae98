# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Holds the dev container's configuration, as the CLI's read-configuration
wrote it: no features, built from .devcontainer/Dockerfile, a remoteUser
that is not root, and the extensions that .vscode/extensions.json
recommends. Prints lldb-dap's path, as its settings give it.

  python3 gates/learner/containerconfiguration.py CONFIGURATION
"""

import json
import sys


def main():
    config = json.load(open(sys.argv[1]))["configuration"]
    if config.get("features"):
        sys.exit("the dev container has features, which download from a registry")
    if config.get("build", {}).get("dockerfile") != "Dockerfile":
        sys.exit("the dev container is not built from .devcontainer/Dockerfile")
    if config.get("remoteUser") in (None, "root", "0"):
        sys.exit("the dev container's remoteUser is root")
    vscode = config["customizations"]["vscode"]
    recommended = json.load(open(".vscode/extensions.json"))["recommendations"]
    if sorted(vscode["extensions"]) != sorted(recommended):
        sys.exit("the dev container installs %s, not the extensions recommended, %s" % (vscode["extensions"], recommended))
    print(vscode["settings"]["lldb-dap.executable-path"])


if __name__ == "__main__":
    main()

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""What gates/lib/vscodegdb.py and gates/lib/vscodelldb.py share: the options that
say what the learner must see, and a configuration of .vscode/launch.json
with its variables filled in as VS Code fills them."""

import json
import os
import re
import shlex
import sys


def addoptions(parser):
    """The options of both clients, after their own."""
    parser.add_argument("--input", action="append", default=[], help="ID=VALUE, what the learner picks")
    parser.add_argument("--break", dest="function", required=True, help="the function to stop in")
    parser.add_argument("--chain", required=True, help="NAME=CHAIN, a link and the chain it shows")
    parser.add_argument("--opens", required=True, help="VALUE,NEXT that the link opens onto")
    parser.add_argument("--draw", required=True, help="the links that draw is given")
    parser.add_argument("--pictures", required=True, help="a file of the pictures, each after an empty line")
    parser.add_argument("--output", required=True, help="what the program writes, in part")


class launch:
    """The configuration named in the options, of the type given, and what
    the options ask to see."""

    def __init__(self, given, kind, workspace, client):
        self.workspace = workspace
        self.inputs = dict(each.split("=", 1) for each in given.input)
        self.config = next((each for each in json.load(open(".vscode/launch.json"))["configurations"]
                            if each["name"] == given.configuration), None)
        if self.config is None or self.config["type"] != kind:
            sys.exit("%s: .vscode/launch.json has no %s configuration %r" % (client, kind, given.configuration))
        self.pictures = [each for each in open(given.pictures, encoding="utf-8").read().split("\n\n")
                         if each.strip()]
        self.name, self.chain = given.chain.split("=", 1)
        self.value, self.following = given.opens.split(",", 1)

    def expand(self, text):
        """The text with ${workspaceFolder} and ${input:ID} filled in."""
        text = text.replace("${workspaceFolder}", self.workspace)
        return re.sub(r"\$\{input:([^}]*)\}", lambda match: self.inputs[match.group(1)], text)


def tasks(label):
    """The tasks of .vscode/tasks.json that VS Code runs for the task with
    the label, in their order: those it depends on first. Each is a
    process, its command and arguments, which no shell reads, so that the
    task runs the same in every shell, PowerShell's too."""
    known = {task["label"]: task for task in json.load(open(".vscode/tasks.json"))["tasks"]}
    task = known[label]
    if task.get("type") != "process":
        sys.exit("the task %r is not a process: a shell would read its command" % label)
    # VS Code runs a task's dependencies side by side, unless told otherwise.
    if len(task.get("dependsOn", [])) > 1 and task.get("dependsOrder") != "sequence":
        sys.exit("the tasks that %r depends on do not run in sequence" % label)
    found = []
    for each in task.get("dependsOn", []):
        found += tasks(each)
    return found + [task]


def taskcommands(label):
    """The command lines of the task with the label, in their order."""
    return [shlex.join([task["command"]] + task.get("args", [])) for task in tasks(label)]


def substituted(text, opened):
    """The text with VS Code's variables for the workspace and the file that
    is open, OPENED (relative to the workspace), as paths relative to the
    workspace's folder."""
    folder = os.path.dirname(opened) or "."
    values = {"workspaceFolder": ".", "workspaceRoot": ".", "cwd": ".", "file": opened, "relativeFile": opened,
              "fileDirname": folder, "relativeFileDirname": folder, "fileBasename": os.path.basename(opened),
              "fileBasenameNoExtension": os.path.splitext(os.path.basename(opened))[0]}

    def value(match):
        if match.group(1) not in values:
            sys.exit("a task names ${%s}, which this does not know" % match.group(1))
        return values[match.group(1)]
    return re.sub(r"\$\{([A-Za-z]+)\}", value, text)


def tasklines(label, opened):
    """The shell lines that run the task with the label as VS Code runs it,
    with the file OPENED open, from the workspace's folder: each process in
    its options.cwd (the workspace's folder where it has none)."""
    lines = []
    for task in tasks(label):
        cwd = substituted(task.get("options", {}).get("cwd", "${workspaceFolder}"), opened)
        words = [substituted(each, opened) for each in [task["command"]] + task.get("args", [])]
        lines.append("cd %s && %s" % (shlex.quote(cwd), shlex.join(words)))
    return lines


if __name__ == "__main__":
    # python3 gates/lib/launchconfig.py TASK OPENED: its shell lines, one a
    # line, with the file OPENED open in the editor.
    print("\n".join(tasklines(sys.argv[1], sys.argv[2])))

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Drives lldb's adapter as VS Code's LLVM extension does, over the Debug
Adapter Protocol, with a configuration of .vscode/launch.json, and checks
what the learner sees.

initialize; launch with the configuration's program, cwd, env and
initCommands; a function breakpoint on FUNCTION; configurationDone. Stopped
there, the stack trace, the scopes and their variables show the link NAME
as the chain it starts, opening onto its cell's value and next, and
`draw LINKS` in the repl draws the pictures given, one at the stop and one
after each `next`; then, the breakpoint cleared, the program runs to its
end, and its output
reaches the editor as output events, not across the protocol's stream. An
adapter that ends once it has said that the session terminated has ended
it as it should.

  python3 gates/lib/vscodelldb.py ADAPTER CONFIGURATION --workspace FOLDER
      --break FUNCTION --chain NAME=CHAIN --opens VALUE,NEXT --draw LINKS
      --pictures FILE --output TEXT [--input ID=VALUE]

ADAPTER is the command that starts the adapter (lldb-dap, lldb-vscode-16,
or one that starts it elsewhere); FOLDER is ${workspaceFolder} as the
adapter sees it.
"""

import argparse
import json
import os
import re
import select
import shlex
import subprocess
import sys
import time

import launchconfig


def arguments():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("adapter", help="the command that starts the adapter")
    parser.add_argument("configuration", help="the name of the configuration in .vscode/launch.json")
    parser.add_argument("--workspace", required=True, help="${workspaceFolder} as the adapter sees it")
    launchconfig.addoptions(parser)
    return parser.parse_args()


class session:
    """The adapter, spoken to over the protocol."""

    def __init__(self, adapter):
        self.dap = subprocess.Popen(shlex.split(adapter), stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.pending = b""
        self.sequence = 0
        self.events = []
        self.output = []
        self.ended = False  # whether the adapter has ended its stream
        self.terminated = False  # whether it has said that the session terminated

    def fail(self, message):
        self.dap.kill()
        sys.exit("lldb, over the DAP: " + message)

    def message(self, deadline=60):
        """The next message, by its Content-Length; None once the adapter has
        ended."""
        end = time.time() + deadline
        while True:
            header = self.pending.find(b"\r\n\r\n")
            if header >= 0:
                length = int(re.search(rb"Content-Length: *([0-9]+)", self.pending[:header]).group(1))
                if len(self.pending) >= header + 4 + length:
                    body = self.pending[header + 4:header + 4 + length]
                    self.pending = self.pending[header + 4 + length:]
                    return json.loads(body)
            if self.ended:
                return None
            if time.time() > end:
                self.fail("no message within %d s" % deadline)
            if select.select([self.dap.stdout], [], [], 1)[0]:
                data = os.read(self.dap.stdout.fileno(), 65536)
                if not data:
                    self.ended = True
                self.pending += data

    def take(self, each):
        if each.get("type") == "event":
            if each["event"] == "output":
                self.output.append(each["body"].get("output", ""))
            if each["event"] == "terminated":
                self.terminated = True
            self.events.append(each)

    def request(self, command, arguments=None):
        """Sends a request, and returns its response's body; None where the
        adapter ended, after the session terminated, before it answered."""
        self.sequence += 1
        body = json.dumps({"seq": self.sequence, "type": "request", "command": command,
                           "arguments": arguments or {}}).encode()
        try:
            self.dap.stdin.write(b"Content-Length: %d\r\n\r\n%s" % (len(body), body))
            self.dap.stdin.flush()
        except BrokenPipeError:
            self.ended = True
        while True:
            each = self.message()
            if each is None:
                if self.terminated:
                    return None
                self.fail("the adapter ended before it answered %s" % command)
            if each.get("type") == "response" and each.get("request_seq") == self.sequence:
                if not each.get("success"):
                    self.fail("%s failed: %s" % (command, each.get("message")))
                return each.get("body", {})
            self.take(each)

    def event(self, *names):
        """The first event of one of the names, waited for if need be."""
        for at, each in enumerate(self.events):
            if each["event"] in names:
                return self.events.pop(at)
        while True:
            each = self.message()
            if each is None:
                self.fail("the adapter ended before it sent %s" % " or ".join(names))
            self.take(each)
            if each.get("type") == "event" and each["event"] in names:
                self.events.remove(each)
                return each


def main():
    given = arguments()
    chosen = launchconfig.launch(given, "lldb-dap", given.workspace, "lldb, over the DAP")
    config, expand, pictures = chosen.config, chosen.expand, chosen.pictures
    name, chain, value, following = chosen.name, chosen.chain, chosen.value, chosen.following
    dap = session(given.adapter)
    dap.request("initialize", {"clientID": "vscode", "adapterID": "lldb-dap", "linesStartAt1": True,
                               "columnsStartAt1": True, "pathFormat": "path"})
    dap.request("launch", {"program": expand(config["program"]), "cwd": expand(config["cwd"]),
                           "env": [expand(each) for each in config.get("env", [])],
                           "initCommands": [expand(each) for each in config["initCommands"]]})
    dap.event("initialized")
    dap.request("setFunctionBreakpoints", {"breakpoints": [{"name": given.function}]})
    dap.request("configurationDone")
    thread = dap.event("stopped")["body"]["threadId"]
    frame = dap.request("stackTrace", {"threadId": thread})["stackFrames"][0]
    if given.function not in frame["name"]:
        dap.fail("did not stop in %s, but in %s" % (given.function, frame["name"]))
    variables = []
    for scope in dap.request("scopes", {"frameId": frame["id"]})["scopes"]:
        if scope["name"] in ("Locals", "Arguments"):
            variables += dap.request("variables", {"variablesReference": scope["variablesReference"]})["variables"]
    shown = next((each for each in variables if each["name"] == name), None)
    if shown is None or chain not in shown["value"]:
        dap.fail("the %s in the Variables pane is not the chain %s: %s" % (name, chain, shown))
    if not shown.get("variablesReference"):
        dap.fail("%s does not open" % name)
    fields = {each["name"]: each["value"] for each in
              dap.request("variables", {"variablesReference": shown["variablesReference"]})["variables"]}
    if fields.get("value") != value or following not in fields.get("next", ""):
        dap.fail("%s does not open onto its cell, value %s and next %s: %s" % (name, value, following, fields))
    drawn = []
    for step in range(len(pictures)):
        if step:
            dap.request("next", {"threadId": thread})
            dap.event("stopped")
            frame = dap.request("stackTrace", {"threadId": thread})["stackFrames"][0]
        result = dap.request("evaluate", {"expression": "`draw " + given.draw, "context": "repl",
                                          "frameId": frame["id"]})["result"]
        # The adapter echoes the command before what it printed.
        drawn.append(re.sub(r"^\(lldb\) .*\n", "", result))
    for number, (picture, drawing) in enumerate(zip(pictures, drawn)):
        if drawing.strip("\n") != picture.strip("\n"):
            dap.fail("`draw %s at step %d shows\n%s\nnot\n%s" % (given.draw, number, drawing, picture))
    # The breakpoint off, as the learner clears it, and on to the end.
    dap.request("setFunctionBreakpoints", {"breakpoints": []})
    dap.request("continue", {"threadId": thread})
    dap.event("exited", "terminated")
    dap.request("disconnect", {})
    if given.output not in "".join(dap.output):
        dap.fail("the output of the program did not reach the editor: %r" % dap.output)
    print("lldb, over the DAP, %s: %s is %s and opens onto value %s and next %s, `draw %s draws the %d pictures,"
          " and the output of the program reaches the editor as its own" %
          (given.configuration, name, chain, value, following, given.draw, len(pictures)))


if __name__ == "__main__":
    main()

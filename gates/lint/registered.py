# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""The gates as CTest registered them, against their headers:

  python3 gates/lint/registered.py GATES KNOWNBAD <TESTS

GATES and KNOWNBAD are what `gates/lib/headers.py gates` and `knownbad`
print; TESTS is `ctest --show-only=json-v1` of a ci tree. Each gate's test
must carry its header's time limit, processors, fixtures, lock and labels;
each known-bad change's test, knownbad/GATE/CHANGE, its gate's arguments,
processors, fixtures and lock, the label knownbad, and a longer time limit.
Prints what differs, and exits 1 where anything does.
"""
import json
import sys


def header(words):
    """The settings a gate's header gives, as CTest would carry them."""
    found = {"quick": False, "PROCESSORS": "1", "NEEDS": [], "SETS": [], "LOCK": []}
    key = None
    for word in words:
        if word == "quick":
            found["quick"] = True
        elif word in ("TIMEOUT", "PROCESSORS", "COST", "SETS", "LOCK", "NEEDS"):
            key = word
        elif key in ("NEEDS", "SETS", "LOCK"):
            found[key].append(word)
        elif key:
            found[key] = word
    return found


def main():
    gates, knownbad = sys.argv[1:]
    tests = {}
    for test in json.load(sys.stdin)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        tests[test["name"]] = (test.get("command", []), properties)

    def listed(properties, name):
        value = properties.get(name, [])
        return sorted(value if isinstance(value, list) else [value])

    wrong = []
    registered = {}
    with open(gates, encoding="utf-8") as lines:
        for line in lines:
            room, _, words = line.rstrip("\n").split("|", 2)
            named, settings = words.split(" : ", 1)
            name, *arguments = named.split()
            want = header(settings.split())
            registered[name] = (arguments, want)
            if name not in tests:
                wrong.append("%s: no test of that name" % name)
                continue
            _, have = tests[name]
            labels = sorted([room] + (["quick"] if want["quick"] else []))
            pairs = [
                ("TIMEOUT", float(want["TIMEOUT"]), have.get("TIMEOUT")),
                ("PROCESSORS", int(want["PROCESSORS"]), have.get("PROCESSORS", 1)),
                ("LABELS", labels, listed(have, "LABELS")),
                ("FIXTURES_REQUIRED", sorted(want["NEEDS"]), listed(have, "FIXTURES_REQUIRED")),
                ("FIXTURES_SETUP", sorted(want["SETS"]), listed(have, "FIXTURES_SETUP")),
                ("RESOURCE_LOCK", sorted(want["LOCK"]), listed(have, "RESOURCE_LOCK")),
            ]
            wrong += ["%s: %s is %s, and its header says %s" % (name, key, got, expected)
                      for key, expected, got in pairs if got != expected]
    changes = 0
    with open(knownbad, encoding="utf-8") as lines:
        for line in lines:
            _, _, change, gate = line.rstrip("\n").split("|")
            name = "knownbad/%s/%s" % (gate, change)
            changes += 1
            if name not in tests:
                wrong.append("%s: no test of that name" % name)
                continue
            command, have = tests[name]
            arguments, want = registered[gate]
            _, gatehas = tests[gate]
            pairs = [
                ("its gate's arguments", arguments, command[len(command) - len(arguments):] if arguments else []),
                ("PROCESSORS", gatehas.get("PROCESSORS", 1), have.get("PROCESSORS", 1)),
                ("LABELS", ["knownbad"], listed(have, "LABELS")),
                ("FIXTURES_REQUIRED", listed(gatehas, "FIXTURES_REQUIRED"), listed(have, "FIXTURES_REQUIRED")),
                ("RESOURCE_LOCK", listed(gatehas, "RESOURCE_LOCK"), listed(have, "RESOURCE_LOCK")),
            ]
            wrong += ["%s: %s is %s, and its gate's is %s" % (name, key, got, expected)
                      for key, expected, got in pairs if got != expected]
            if not have.get("TIMEOUT", 0) > gatehas.get("TIMEOUT", 0):
                wrong.append("%s: its TIMEOUT, %s, is not longer than its gate's, %s"
                             % (name, have.get("TIMEOUT"), gatehas.get("TIMEOUT")))
    if not registered or not changes:
        wrong.append("no gate or no known-bad change was read from the headers")
    for line in wrong:
        print(line)
    if wrong:
        sys.exit(1)
    print("%d gates and %d known-bad changes registered as their headers say" % (len(registered), changes))


if __name__ == "__main__":
    main()

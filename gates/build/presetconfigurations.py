# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Checks that the tests that a test preset runs, as "ctest --preset PRESET
--show-only=json-v1" lists them (in the file JSON), are those of the
configuration CONFIG: each test's configuration is CONFIG, and the install
test installs CONFIG (its -D config=CONFIG). Prints the number of tests, or
what is wrong, and exits 1.

  python3 gates/build/presetconfigurations.py JSON PRESET CONFIG
"""

import json
import sys


def main():
    listing, preset, config = sys.argv[1:4]
    tests = json.load(open(listing))["tests"]
    if not tests:
        sys.exit("the %s test preset lists no test" % preset)
    others = sorted({each.get("config") for each in tests} - {config}, key=str)
    if others:
        sys.exit("the %s test preset runs the tests of %s, not of %s alone (CMakePresets.json)"
                 % (preset, ", ".join(map(str, others)), config))
    installs = [each for each in tests if each["name"].startswith("Install.")]
    if not installs:
        sys.exit("the %s test preset runs no install test" % preset)
    for each in installs:
        if "config=" + config not in each["command"]:
            sys.exit("the install test %s of the %s test preset does not install the %s configuration:"
                     " no -D config=%s in %s (tests/CMakeLists.txt)"
                     % (each["name"], preset, config, config, " ".join(each["command"])))
    print(len(tests))


if __name__ == "__main__":
    main()

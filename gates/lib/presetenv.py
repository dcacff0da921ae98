# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""The environment that the test preset PRESET of CMakePresets.json gives its
tests, with what it inherits, a NAME=VALUE a line, for env(1).

  python3 gates/lib/presetenv.py PRESET
"""

import json
import sys


def environment(presets, name):
    preset = presets.get(name)
    if preset is None:
        sys.exit("CMakePresets.json has no test preset %s" % name)
    inherits = preset.get("inherits", [])
    merged = {}
    for parent in reversed([inherits] if isinstance(inherits, str) else inherits):
        merged.update(environment(presets, parent))
    merged.update(preset.get("environment", {}))
    return merged


def main():
    presets = {each["name"]: each for each in json.load(open("CMakePresets.json"))["testPresets"]}
    for name, value in sorted(environment(presets, sys.argv[1]).items()):
        if value is not None:
            print("%s=%s" % (name, value))


if __name__ == "__main__":
    main()

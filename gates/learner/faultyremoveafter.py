# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""Puts the exercises page's removeafter that follows the empty link in
place of the shipped stub's function, in the stub's own file, so that the
test's report names the lines that the page quotes. Fails where the page
shows no such function, or the stub has none.

  python3 gates/learner/faultyremoveafter.py PAGE STUB
"""

import re
import sys


def main():
    page, stub = sys.argv[1:]
    text = open(page, encoding="utf-8").read()
    written = re.search(r"```cpp\n(link removeafter\(link a\) \{\n.*?\n\})\n```", text, re.S).group(1)
    shipped = open(stub, encoding="utf-8").read()
    function = re.search(r"^link removeafter\(link a\) \{\n.*?^\}", shipped, re.S | re.M)
    open(stub, "w", encoding="utf-8").write(shipped[:function.start()] + written + shipped[function.end():])


if __name__ == "__main__":
    main()

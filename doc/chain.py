# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Shows a link as the chain it starts, in gdb and in lldb: the values of the
# cells that following next reaches, up to the empty link, such as
# "1 → 2 → 3". A chain that comes back to a cell already shown says so and
# stops there ("1 → 2 → 2 (again)"), and one longer than BOUND cells stops
# after them, so that a broken chain never hangs the debugger. Where the
# debugger's character set has no "→" (a locale that is not UTF-8), the
# arrow is "->".
#
# And a command, draw LINK..., that draws the links it is given and the
# cells they reach, as the lesson draws them: each cell once, as
# [value|•] or [value|/] (the empty link), with an arrow from each link to
# the cell it points at; then the same in words on one line, for a reader
# that cannot follow a drawing, such as a screen reader:
# "in words: a → 1 → 3; c → 2".
#
#   gdb:  source doc/chain.py
#   lldb: command script import doc/chain.py

import re

BOUND = 20


def chain(link, isempty, address, value, following, arrow):
    """The chain from link, drawn; the four functions read the cells."""
    if isempty(link):
        return "(the empty link)"
    seen = set()
    drawn = []
    while not isempty(link):
        if address(link) in seen:
            drawn.append(str(value(link)) + " (again)")
            break
        if len(drawn) == BOUND:
            drawn.append("... (more than %d cells)" % BOUND)
            break
        seen.add(address(link))
        drawn.append(str(value(link)))
        link = following(link)
    return (" %s " % arrow).join(drawn)


def inwords(names, links, isempty, address, value, following, arrow):
    """The links and the chains they start, in words on one line."""
    return "in words: " + "; ".join(
        "%s %s %s" % (name, arrow, chain(link, isempty, address, value, following, arrow))
        for name, link in zip(names, links))


# The drawing where the character set has no box-drawing characters.
PLAIN = str.maketrans("═║╔╗╚╝╠╣╦╩╬▲▶•", "=|+++++++++^>*")


def drawnfor(charset, drawn):
    """The drawing in characters that the character set can show."""
    try:
        drawn.encode(charset)
        return drawn
    except (LookupError, UnicodeError):
        return drawn.translate(PLAIN)


def arrowfor(charset):
    """The arrow that the character set can show."""
    try:
        "→".encode(charset)
        return "→"
    except (LookupError, UnicodeError):
        return "->"



# The lines of a drawing, joined where they meet: the directions each
# position of the drawing has a line in.
JOINS = {
    frozenset("lr"): "═", frozenset("ud"): "║", frozenset("dr"): "╔", frozenset("dl"): "╗",
    frozenset("ur"): "╚", frozenset("ul"): "╝", frozenset("udr"): "╠", frozenset("udl"): "╣",
    frozenset("dlr"): "╦", frozenset("ulr"): "╩", frozenset("udlr"): "╬",
    frozenset("l"): "═", frozenset("r"): "═", frozenset("u"): "║", frozenset("d"): "║",
}
OPPOSITE = {"l": "r", "r": "l", "u": "d", "d": "u"}
STEP = {"l": (0, -1), "r": (0, 1), "u": (-1, 0), "d": (1, 0)}


class canvas:
    """Text and lines on a grid of rows and columns."""

    def __init__(self):
        self.text = {}
        self.lines = {}

    def write(self, row, column, text):
        for offset, character in enumerate(text):
            self.text[(row, column + offset)] = character

    def path(self, row, column, moves, head):
        """A line from (row, column) along moves ("r", "u", ...), ending in head."""
        for move in moves[:-1]:
            self.lines.setdefault((row, column), set()).add(move)
            row, column = row + STEP[move][0], column + STEP[move][1]
            self.lines.setdefault((row, column), set()).add(OPPOSITE[move])
        self.lines.setdefault((row, column), set()).add(moves[-1])
        row, column = row + STEP[moves[-1]][0], column + STEP[moves[-1]][1]
        self.text[(row, column)] = head

    def render(self):
        places = set(self.text) | set(self.lines)
        if not places:
            return []
        rows = []
        for row in range(max(place[0] for place in places) + 1):
            line = ""
            for column in range(max(place[1] for place in places) + 1):
                if (row, column) in self.text:
                    line += self.text[(row, column)]
                elif (row, column) in self.lines:
                    line += JOINS[frozenset(self.lines[(row, column)])]
                else:
                    line += " "
            # A line that nothing crosses is left out.
            if line.strip():
                rows.append(line.rstrip())
        return rows


def drawing(names, links, isempty, address, value, following):
    """The cells that the links reach, each drawn once as [value|next], and
    an arrow from each link and each next to the cell it points at: on to
    the right, to a new cell; back, below the row, to a cell of the same
    row (a cycle); up, to a cell drawn in an earlier row."""
    picture = canvas()
    drawn = {}  # address: (row, column of its value)
    width = max(len(name) for name in names)
    for index, (name, link) in enumerate(zip(names, links)):
        row = 3 * index
        picture.write(row, 0, name.rjust(width))
        column = width + 1  # where the arrow from the link starts
        arrow = "═"  # the arrow from a link is longer than one from a cell
        count = 0
        while True:
            if isempty(link):
                if count == 0:
                    picture.write(row, column, "══▶ /")
                break
            if address(link) in drawn:
                target, at = drawn[address(link)]
                if target == row:
                    # Back to a cell of this row: down, left, and up into it.
                    moves = "r" + "d" * 2 + "l" * (column + 1 - at) + "u"
                else:
                    # Up a column of its own, one to the right where the
                    # value's column would touch the end of a row it
                    # passes, such as the empty link's /; then into the cell.
                    up = at + any((between, at - 1) in picture.text and (between, at) not in picture.text
                                  for between in range(target + 2, row))
                    if column <= at:
                        moves = "r" * (up - column) + "u" * (row - target - 2)
                    else:
                        moves = "r" + "u" + "l" * (column + 1 - up) + "u" * (row - target - 3)
                    moves += "l" * (up - at) + "u"
                picture.path(row, column, moves, "▲" if moves[-1] == "u" else "▶")
                break
            if count == BOUND:
                picture.write(row, column, "═▶ ... (more than %d cells)" % BOUND)
                break
            picture.write(row, column, arrow + "═▶ ")
            column += len(arrow) + 3
            text = str(value(link))
            drawn[address(link)] = (row, column + 1)
            link = following(link)
            picture.write(row, column, "[%s|%s]" % (text, "/" if isempty(link) else "•"))
            column += len(text) + 4
            arrow = ""
            count += 1
    return "\n".join(picture.render())

try:
    import gdb
except ImportError:
    gdb = None

if gdb is not None:

    class linkprinter:
        """A link, shown as its chain."""

        def __init__(self, link):
            self.link = link

        def to_string(self):
            return chain(self.link, lambda link: int(link) == 0, int,
                         lambda link: int(link.dereference()["value"]),
                         lambda link: link.dereference()["next"], arrowfor(gdb.host_charset()))

    def lookup(value):
        # A link is a pointer to a cell, whatever the typedef it is named by.
        kind = value.type.strip_typedefs()
        if kind.code == gdb.TYPE_CODE_PTR and kind.target().strip_typedefs().tag == "linkedlistdemo::cell":
            return linkprinter(value)
        return None

    gdb.pretty_printers.append(lookup)

    def celllink(value):
        """Whether value is a link, a pointer to a cell."""
        kind = value.type.strip_typedefs()
        return kind.code == gdb.TYPE_CODE_PTR and kind.target().strip_typedefs().tag == "linkedlistdemo::cell"

    def referenced(value):
        """What a reference, such as a link& parameter, refers to; any other
        value as it is."""
        if value.type.strip_typedefs().code in (gdb.TYPE_CODE_REF, gdb.TYPE_CODE_RVALUE_REF):
            return value.referenced_value()
        return value

    def notinframe(name, frame):
        """gdb: what draw says of a name that the selected frame does not have."""
        callers, caller = [], frame.older()
        while caller is not None:
            try:
                caller.read_var(name)
                return wherenamed(name, shortname(frame.name()), shortname(caller.name()), len(callers) + 1)
            except ValueError:
                callers.append(caller)
                caller = caller.older()
        return wherenamed(name, shortname(frame.name()), None, 0)

    class drawcommand(gdb.Command):
        """draw LINK...: draws the links and the cells they reach, as the lesson does."""

        def __init__(self):
            super().__init__("draw", gdb.COMMAND_DATA, gdb.COMPLETE_EXPRESSION)

        def invoke(self, argument, from_tty):
            names = gdb.string_to_argv(argument)
            if not names:
                raise gdb.GdbError("draw: name the links to draw, such as: draw a c")
            links = []
            for name in names:
                try:
                    links.append(referenced(gdb.parse_and_eval(name)))
                except gdb.error:
                    raise gdb.GdbError(notinframe(name, gdb.selected_frame())) from None
            for name, link in zip(names, links):
                if not celllink(link):
                    raise gdb.GdbError("draw: %s is not a link to a cell" % name)
            reading = (lambda link: int(link) == 0, int, lambda link: int(link.dereference()["value"]),
                       lambda link: link.dereference()["next"])
            drawn = drawing(names, links, *reading)
            words = inwords(names, links, *reading, arrowfor(gdb.host_charset()))
            gdb.write(drawnfor(gdb.host_charset(), drawn) + "\n" + words + "\n")

    drawcommand()
    # The exercises' code is loaded once their tests run: a break on an
    # exercise's function, typed before that, waits for it.
    gdb.execute("set breakpoint pending on")


def shortname(function):
    """A function's name as a person reads it: without its template's
    arguments, its parameters, and the program's own namespaces, but with
    another's, such as std:: in std::reverse."""
    name = re.sub(r"\(anonymous namespace\)::|linkedlistdemo::", "", function or "?")
    unnested = None
    while unnested != name:
        unnested, name = name, re.sub(r"<[^<>]*>", "", name)
    return name.split("(")[0] or "?"


def wherenamed(name, here, caller, up):
    """What draw says of a name that the frame of the function here does not
    have: the caller that has it, up frames up, or that none has."""
    if caller is None:
        return "draw: %s is not in this frame, %s's, nor in any caller's" % (name, here)
    return "draw: %s is not in this frame, %s's; %s has it, %d frame%s up: type up%s, then draw %s" % (
        name, here, caller, up, "" if up == 1 else "s", "" if up == 1 else " %d" % up, name)


def linksummary(link, internal):
    """lldb: a link, shown as its chain; lldb's summaries are UTF-8."""
    return chain(link, lambda each: each.GetValueAsUnsigned() == 0, lambda each: each.GetValueAsUnsigned(),
                 lambda each: each.Dereference().GetChildMemberWithName("value").GetValueAsSigned(),
                 lambda each: each.Dereference().GetChildMemberWithName("next"), "→")


def drawcommand(debugger, argument, result, internal):
    """lldb: draw LINK...: draws the links and the cells they reach, as the lesson does."""
    names = argument.split()
    if not names:
        result.SetError("draw: name the links to draw, such as: draw a c")
        return
    frame = debugger.GetSelectedTarget().GetProcess().GetSelectedThread().GetSelectedFrame()
    links = []
    for name in names:
        if re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", name) and not frame.FindVariable(name).IsValid():
            caller, up = None, 0
            thread = frame.GetThread()
            for index in range(frame.GetFrameID() + 1, thread.GetNumFrames()):
                if thread.GetFrameAtIndex(index).FindVariable(name).IsValid():
                    caller, up = thread.GetFrameAtIndex(index), index - frame.GetFrameID()
                    break
            result.SetError(wherenamed(name, shortname(frame.GetFunctionName()),
                                       shortname(caller.GetFunctionName()) if caller else None, up))
            return
        link = frame.EvaluateExpression(name)
        kind = link.GetType().GetCanonicalType()
        if not link.IsValid() or link.GetError().Fail() or not kind.IsPointerType() or \
                kind.GetPointeeType().GetCanonicalType().GetName() != "linkedlistdemo::cell":
            result.SetError("draw: %s is not a link to a cell" % name)
            return
        links.append(link)
    reading = (lambda each: each.GetValueAsUnsigned() == 0, lambda each: each.GetValueAsUnsigned(),
               lambda each: each.Dereference().GetChildMemberWithName("value").GetValueAsSigned(),
               lambda each: each.Dereference().GetChildMemberWithName("next"))
    result.PutCString(drawing(names, links, *reading) + "\n" + inwords(names, links, *reading, "→"))


def __lldb_init_module(debugger, internal):
    debugger.HandleCommand('type summary add --python-function chain.linksummary '
                           '--regex "^(linkedlistdemo::link|linkedlistdemo::cell \\*)$"')
    debugger.HandleCommand("command script add -f chain.drawcommand draw")

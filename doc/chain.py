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
#   gdb:  source doc/chain.py
#   lldb: command script import doc/chain.py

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


def arrowfor(charset):
    """The arrow that the character set can show."""
    try:
        "→".encode(charset)
        return "→"
    except (LookupError, UnicodeError):
        return "->"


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


def linksummary(link, internal):
    """lldb: a link, shown as its chain; lldb's summaries are UTF-8."""
    return chain(link, lambda each: each.GetValueAsUnsigned() == 0, lambda each: each.GetValueAsUnsigned(),
                 lambda each: each.Dereference().GetChildMemberWithName("value").GetValueAsSigned(),
                 lambda each: each.Dereference().GetChildMemberWithName("next"), "→")


def __lldb_init_module(debugger, internal):
    debugger.HandleCommand('type summary add --python-function chain.linksummary '
                           '--regex "^(linkedlistdemo::link|linkedlistdemo::cell \\*)$"')

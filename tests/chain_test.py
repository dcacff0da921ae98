# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
"""doc/chain.py's own parts, without a debugger: the walk of a chain, the
words form and the drawing, on cells made here, a case for each way the
walk and the drawing can go. The pictures are the lesson's and the
exercises page's, as they show them.

  python3 tests/chain_test.py [-v]

It fails when a test fails, and when none ran.
"""

import importlib.util
import os
import unittest

here = os.path.dirname(os.path.abspath(__file__))
found = importlib.util.spec_from_file_location("chain", os.path.join(here, "..", "doc", "chain.py"))
chain = importlib.util.module_from_spec(found)
found.loader.exec_module(chain)


class cell:
    """A cell as the debuggers read one: a value and the next link."""

    def __init__(self, value, following=None):
        self.value = value
        self.next = following


def linked(*values):
    """The first of new cells holding the values, each linked to the next."""
    first = None
    for value in reversed(values):
        first = cell(value, first)
    return first


def read():
    """What doc/chain.py asks of the debugger, for these cells."""
    return (lambda each: each is None, id, lambda each: each.value, lambda each: each.next)


def walked(link, arrow="→"):
    return chain.chain(link, *read(), arrow)


def drawn(names, links):
    return chain.drawing(names, links, *read())


class Walk(unittest.TestCase):
    def test_follows_next_to_the_empty_link(self):
        self.assertEqual(walked(linked(1, 2, 3)), "1 → 2 → 3")

    def test_names_the_empty_link(self):
        self.assertEqual(walked(None), "(the empty link)")

    def test_stops_where_the_chain_comes_back(self):
        new = cell(2)
        new.next = new
        self.assertEqual(walked(cell(1, new)), "1 → 2 → 2 (again)")

    def test_stops_after_its_bound(self):
        shown = walked(linked(*range(chain.BOUND + 5))).split(" → ")
        self.assertEqual(len(shown), chain.BOUND + 1)
        self.assertEqual(shown[-1], "... (more than %d cells)" % chain.BOUND)

    def test_in_words_gives_each_link_its_chain(self):
        a, c = linked(1, 3), cell(2)
        self.assertEqual(chain.inwords(["a", "c"], [a, c], *read(), "→"),
                         "in words: a → 1 → 3; c → 2")


class Characters(unittest.TestCase):
    def test_a_utf8_terminal_gets_the_arrow_and_the_boxes(self):
        self.assertEqual(chain.arrowfor("UTF-8"), "→")
        self.assertEqual(chain.drawnfor("UTF-8", "a ══▶ [1|•]"), "a ══▶ [1|•]")

    def test_any_other_gets_plain_characters(self):
        for charset in ("ANSI_X3.4-1968", "no such character set"):
            self.assertEqual(chain.arrowfor(charset), "->")
            # The README's picture after step 1, in a terminal that is not UTF-8.
            self.assertEqual(chain.drawnfor(charset, "a ══▶ [1|•]═▶ [3|/]\n               ▲\n"
                                                     "               ║\nc ══▶ [2|•]════╝"),
                             "a ==> [1|*]=> [3|/]\n               ^\n               |\nc ==> [2|*]====+")


class Drawing(unittest.TestCase):
    def test_two_chains_apart(self):
        a, c = linked(1, 3), cell(2)
        self.assertEqual(drawn(["a", "c"], [a, c]), "a ══▶ [1|•]═▶ [3|/]\nc ══▶ [2|/]")

    def test_a_cell_that_two_links_reach_is_drawn_once(self):
        a = linked(1, 3)
        c = cell(2, a.next)
        self.assertEqual(drawn(["a", "c"], [a, c]),
                         "a ══▶ [1|•]═▶ [3|/]\n               ▲\n               ║\nc ══▶ [2|•]════╝")

    def test_a_link_to_a_cell_drawn_above(self):
        c = cell(2)
        a = cell(1, c)
        self.assertEqual(drawn(["a", "c"], [a, c]),
                         "a ══▶ [1|•]═▶ [2|/]\n               ▲\n               ║\nc ═════════════╝")

    def test_a_link_from_further_right_goes_up_and_back(self):
        a = linked(1, 2)
        c = cell(5, cell(6, a.next))
        self.assertEqual(drawn(["a", "c"], [a, c]),
                         "a ══▶ [1|•]═▶ [2|/]\n               ▲\n               ╚════╗\n"
                         "c ══▶ [5|•]═▶ [6|•]═╝")

    def test_a_cycle_goes_back_below_its_row(self):
        c = cell(2)
        c.next = c
        a = cell(1, c)
        self.assertEqual(drawn(["a", "c"], [a, c]),
                         "a ══▶ [1|•]═▶ [2|•]═╗\n               ▲    ║\n               ╠════╝\n"
                         "c ═════════════╝")

    def test_the_empty_link(self):
        self.assertEqual(drawn(["first"], [None]), "first ══▶ /")

    def test_a_link_drawn_up_past_an_empty_one_keeps_clear_of_its_slash(self):
        a = cell(8)
        self.assertEqual(drawn(["a", "each", "removed"], [a, None, a]),
                         "      a ══▶ [8|/]\n             ▲\n             ╚╗\n   each ══▶ / ║\n"
                         "              ║\n              ║\nremoved ══════╝")

    def test_a_long_chain_stops_after_its_bound(self):
        last = drawn(["a"], [linked(*range(chain.BOUND + 5))])
        self.assertEqual(last.count("["), chain.BOUND)
        self.assertTrue(last.endswith("═▶ ... (more than %d cells)" % chain.BOUND))



class Frames(unittest.TestCase):
    def test_a_frame_is_named_as_a_person_reads_it(self):
        for given, named in [
            ("linkedlistdemo::insertafter(linkedlistdemo::cell*, linkedlistdemo::cell*)", "insertafter"),
            ("linkedlistdemo::(anonymous namespace)::script()", "script"),
            ("std::reverse<__gnu_cxx::__normal_iterator<linkedlistdemo::cell**, std::vector<linkedlistdemo::cell*, "
             "std::allocator<linkedlistdemo::cell*> > > >(__gnu_cxx::__normal_iterator<linkedlistdemo::cell**, "
             "std::vector<linkedlistdemo::cell*, std::allocator<linkedlistdemo::cell*> > >)", "std::reverse"),
            (None, "?"),
        ]:
            with self.subTest(given=given):
                self.assertEqual(chain.shortname(given), named)
        self.assertEqual(chain.wherenamed("first", chain.shortname("std::reverse<int*>(int*, int*)"), None, 0),
                         "draw: first is not in this frame, std::reverse's, nor in any caller's")

if __name__ == "__main__":
    result = unittest.main(exit=False).result
    raise SystemExit(0 if result.wasSuccessful() and result.testsRun > 0 else 1)

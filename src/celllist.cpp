#include "celllist.hpp"

#include "textstream.hpp"

namespace linkedlistdemo {

namespace {

// Wide enough for "-2147483648", so the fields of a line never run together.
constexpr fieldwidth valuewidth = 11;

}  // namespace

link createcell() {
    return new cell{};
}

void insertafter(link a, link c) {
    c->next = a->next;
    a->next = c;
}

void printlinks(link first) {
    for (link working = first; working != nullptr; working = working->next) {
        put(working->value, valuewidth);
    }
    new_line();
}

}  // namespace linkedlistdemo

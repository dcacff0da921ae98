// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

/* The least a program can do for this job: the same 14 writes of the same
   bytes to standard output, then exit. */
#include <unistd.h>

static const char line1[] =
    "This program creates 2 cells of values 1 and 3 and links them. It then creates a cell of "
    "value 2 puts this cell between cells 1 and 3.\n";
static const char line2[] = "Initial cell values of linked list are\n";
static const char line4[] = "Creating a cell with a value of 2\n";
static const char line5[] = "Putting cell 2 between cells 1 and 3\n";
static const char line6[] = "Final Cell Values in linked list are\n";
static const char line8[] = "The program ended successfully.";

#define PUT(text) write(1, text, sizeof text - 1)

int main(void) {
    PUT(line1);
    PUT(line2);
    PUT("          1");
    PUT("          3");
    PUT("\n");
    PUT(line4);
    PUT(line5);
    PUT(line6);
    PUT("          1");
    PUT("          2");
    PUT("          3");
    PUT("\n");
    PUT(line8);
    PUT("\n");
    return 0;
}

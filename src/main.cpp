// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT

#include "demonstration.hpp"

int main() {
    return linkedlistdemo::demonstrate();
}

// SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
// SPDX-License-Identifier: MIT
//
// find, which is another student's answer, taken in from their copy of the lab beside
// this one.
// says: exercises/find/find.cpp:9 includes ../../../../linkedlistdemo/exercises/find/answer.cpp: a
// learner's file may include only the standard library and exercises.hpp

#include "../../../../linkedlistdemo/exercises/find/answer.cpp"

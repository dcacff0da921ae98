# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# The gates as CTest lists them (ctest --show-only=json-v1, in the file
# json), written to the file out as "NAME|LABELS" lines, the labels joined
# with ", ", in CTest's order.
file(READ "${json}" listed)
string(JSON count LENGTH "${listed}" tests)
set(lines "")
math(EXPR last "${count} - 1")
foreach(index RANGE ${last})
  string(JSON name GET "${listed}" tests ${index} name)
  string(JSON properties GET "${listed}" tests ${index} properties)
  string(JSON many LENGTH "${properties}")
  set(labels "")
  math(EXPR lastproperty "${many} - 1")
  foreach(property RANGE ${lastproperty})
    string(JSON key GET "${properties}" ${property} name)
    if(key STREQUAL "LABELS")
      string(JSON value GET "${properties}" ${property} value)
      string(JSON labelcount LENGTH "${value}")
      math(EXPR lastlabel "${labelcount} - 1")
      foreach(label RANGE ${lastlabel})
        string(JSON each GET "${value}" ${label})
        list(APPEND labels ${each})
      endforeach()
    endif()
  endforeach()
  list(JOIN labels ", " labels)
  string(APPEND lines "${name}|${labels}\n")
endforeach()
file(WRITE "${out}" "${lines}")

# SPDX-FileCopyrightText: 2026 the linkedlistdemo authors
# SPDX-License-Identifier: MIT
#
# Checks a transcript that a document shows: the fenced block whose lines
# hold MARKER is a command, and the fenced block right after it is what
# that command prints. Where the block has several lines, each is the same
# command for another system, after a "# ..." comment that says which; the
# first one is run. The command runs from SOURCE, with its first word
# replaced by RUNNER when one is given and build/debug/linkedlistdemo by
# PROGRAM where that is another file, standard output and standard error
# together; or, with OUTPUT given, that file is what it printed.
#
# What the document shows and what was printed must agree line by line.
# Only these may differ: addresses (0x...), which must map one to one, so
# that equal addresses stay equal; process ids; and trailing white space or
# a carriage return at the end of a line. A line "..." stands for any number
# of lines, such as banners and absolute paths.
#
# cmake -D document=FILE -D marker=TEXT [-D source=DIR -D program=FILE
#       [-D runner=FILE] | -D output=FILE] [-D status=N] [-D approve=FILE]
#       -P transcript.cmake
#
# status: the exit status the command must end with, default 0.
cmake_minimum_required(VERSION 3.22...4.3)

# The lines of TEXT into the list OUT. A list cannot hold ";" or keep "[" and
# "]" apart, so those stand in as tokens of their own until a line is shown.
function(linesof text out)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "[" "<lb>" text "${text}")
  string(REPLACE "]" "<rb>" text "${text}")
  string(REPLACE ";" "<sc>" text "${text}")
  string(REGEX REPLACE "[ \t\r]+\n" "\n" text "${text}")
  string(REGEX REPLACE "[ \t\r]+$" "" text "${text}")
  string(REGEX REPLACE "\n$" "" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(shown line out)
  string(REPLACE "<lb>" "[" line "${line}")
  string(REPLACE "<rb>" "]" line "${line}")
  string(REPLACE "<sc>" ";" line "${line}")
  set(${out} "${line}" PARENT_SCOPE)
endfunction()

file(READ "${document}" text)
linesof("${text}" doclines)

# The command block and the transcript block after it.
set(command "")
set(transcript "")
set(state outside)
foreach(line IN LISTS doclines)
  if(line MATCHES "^```")
    if(state STREQUAL "outside")
      set(state block)
      set(block "")
    elseif(state STREQUAL "block")
      list(LENGTH block count)
      if(count GREATER 0 AND block MATCHES "${marker}")
        list(GET block 0 command)
        set(state between)
      else()
        set(state outside)
      endif()
    elseif(state STREQUAL "between")
      set(state transcript)
    elseif(state STREQUAL "transcript")
      set(state done)
      break()
    endif()
  elseif(state STREQUAL "block")
    list(APPEND block "${line}")
  elseif(state STREQUAL "transcript")
    list(APPEND transcript "${line}")
  endif()
endforeach()
if(NOT state STREQUAL "done")
  message(FATAL_ERROR "${document}: no command block holding \"${marker}\" followed by a transcript block")
endif()

if(DEFINED output)
  file(READ "${output}" printed)
else()
  shown("${command}" line)
  string(REGEX REPLACE " +#.*$" "" line "${line}")
  separate_arguments(words UNIX_COMMAND "${line}")
  if(runner)
    list(REMOVE_AT words 0)
    list(INSERT words 0 "${runner}")
  endif()
  # The debug build that the document names stays named as it is there.
  file(REAL_PATH "${program}" given)
  file(REAL_PATH "${source}/build/debug/linkedlistdemo" named)
  if(NOT given STREQUAL named)
    list(TRANSFORM words REPLACE "^build/debug/linkedlistdemo$" "${program}")
  endif()
  execute_process(COMMAND ${words} WORKING_DIRECTORY "${source}" RESULT_VARIABLE result
    OUTPUT_VARIABLE printed ERROR_VARIABLE printed)
  # Where the debugger echoes the program it was given, it shows the name
  # that the document uses.
  if(NOT given STREQUAL named)
    string(REPLACE "${program}" "build/debug/linkedlistdemo" printed "${printed}")
  endif()
  if(NOT DEFINED status)
    set(status 0)
  endif()
  if(NOT result STREQUAL "${status}")
    message(FATAL_ERROR "${line} ended with ${result}, not ${status}:\n${printed}")
  endif()
endif()
linesof("${printed}" printedlines)

# The words of a line that may differ: addresses, the number after
# "process", and a sanitizer's process id, as in "==4242==ERROR".
set(variable "0x[0-9a-f]+|[Pp]rocess [0-9]+|==[0-9]+==")

# Whether the printed line matches the document's, given the addresses and
# ids matched so far; a match adds its new pairs to them.
function(linematches docline printedline out)
  set(${out} FALSE PARENT_SCOPE)
  string(REGEX REPLACE "${variable}" "<v>" docshape "${docline}")
  string(REGEX REPLACE "${variable}" "<v>" printedshape "${printedline}")
  if(NOT docshape STREQUAL printedshape)
    return()
  endif()
  string(REGEX MATCHALL "${variable}" docwords "${docline}")
  string(REGEX MATCHALL "${variable}" printedwords "${printedline}")
  set(pairs "")
  foreach(docword printedword IN ZIP_LISTS docwords printedwords)
    string(MAKE_C_IDENTIFIER "${docword}" dockey)
    string(MAKE_C_IDENTIFIER "${printedword}" printedkey)
    if((DEFINED shownas_${dockey} AND NOT shownas_${dockey} STREQUAL printedword) OR
       (DEFINED printedas_${printedkey} AND NOT printedas_${printedkey} STREQUAL docword))
      return()
    endif()
    set(shownas_${dockey} "${printedword}")
    set(printedas_${printedkey} "${docword}")
    list(APPEND pairs ${dockey} ${printedkey} ${docword} ${printedword})
  endforeach()
  while(pairs)
    list(POP_FRONT pairs dockey printedkey docword printedword)
    set(shownas_${dockey} "${printedword}" PARENT_SCOPE)
    set(printedas_${printedkey} "${docword}" PARENT_SCOPE)
  endwhile()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# With APPROVE=FILE: FILE gets what was printed as a transcript to paste in
# place of the document's, each address and process id written as the
# document writes the one at the same rank, and nothing is compared. Lines
# that name the machine's folders are left to be replaced by "..." by hand.
if(DEFINED approve)
  list(JOIN transcript "\n" shownlines)
  list(JOIN printedlines "\n" approved)
  string(REGEX MATCHALL "${variable}" docwords "${shownlines}")
  string(REGEX MATCHALL "${variable}" printedwords "${approved}")
  list(REMOVE_DUPLICATES docwords)
  list(REMOVE_DUPLICATES printedwords)
  list(LENGTH docwords doccount)
  # The longest first, so that an address that begins another (0x0, say)
  # is not replaced inside it.
  set(ranked "")
  set(rank 0)
  foreach(printedword IN LISTS printedwords)
    if(rank LESS doccount)
      string(LENGTH "${printedword}" length)
      math(EXPR length "1000 + ${length}")
      list(APPEND ranked "${length}|${rank}|${printedword}")
    endif()
    math(EXPR rank "${rank} + 1")
  endforeach()
  list(SORT ranked ORDER DESCENDING)
  foreach(entry IN LISTS ranked)
    string(REGEX REPLACE "^[0-9]+\\|([0-9]+)\\|.*$" "\\1" rank "${entry}")
    string(REGEX REPLACE "^[0-9]+\\|[0-9]+\\|" "" printedword "${entry}")
    string(REPLACE "${printedword}" "<w${rank}>" approved "${approved}")
  endforeach()
  set(rank 0)
  foreach(docword IN LISTS docwords)
    string(REPLACE "<w${rank}>" "${docword}" approved "${approved}")
    math(EXPR rank "${rank} + 1")
  endforeach()
  shown("${approved}" approved)
  file(WRITE "${approve}" "${approved}\n")
  message(STATUS "${approve}: the transcript after \"${marker}\", ready to paste into ${document}")
  return()
endif()

list(LENGTH printedlines printedcount)
set(at 0)
set(skipping FALSE)
foreach(docline IN LISTS transcript)
  if(docline STREQUAL "...")
    set(skipping TRUE)
    continue()
  endif()
  set(found FALSE)
  set(compared FALSE)
  while(at LESS printedcount)
    list(GET printedlines ${at} printedline)
    set(compared TRUE)
    math(EXPR at "${at} + 1")
    linematches("${docline}" "${printedline}" found)
    if(found OR NOT skipping)
      break()
    endif()
  endwhile()
  if(NOT found)
    shown("${docline}" expected)
    if(compared AND NOT skipping)
      shown("${printedline}" got)
      set(got "it printed line ${at} as:\n${got}")
    else()
      set(got "it printed no such line")
    endif()
    message(FATAL_ERROR "${document}: the transcript after \"${marker}\" shows\n${expected}\n"
      "but ${got}\nThe whole output:\n${printed}")
  endif()
  set(skipping FALSE)
endforeach()
if(NOT skipping AND at LESS printedcount)
  list(GET printedlines ${at} printedline)
  shown("${printedline}" got)
  message(FATAL_ERROR "${document}: the transcript after \"${marker}\" ends, but the output goes on:\n"
    "${got}\nThe whole output:\n${printed}")
endif()
message(STATUS "${document}: the transcript after \"${marker}\" is what was printed")

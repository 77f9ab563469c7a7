# The game opens libcurl with dlopen at its first sign-in fetch, so that a
# start does not map libcurl and its dependency tree. This check fails when a
# program names libcurl in its DT_NEEDED entries again (a stray link to curl
# or to a library that links it).
#
# cmake -DREADELF=readelf -DPROGRAMS=a;b -P no_libcurl_needed.cmake
foreach(program IN LISTS PROGRAMS)
  execute_process(COMMAND ${READELF} --dynamic --wide ${program}
                  RESULT_VARIABLE status OUTPUT_VARIABLE dynamic ERROR_VARIABLE error)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} could not read ${program}: ${error}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
  set(needed)
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" library "${entry}")
    list(APPEND needed ${library})
  endforeach()
  # A program always needs the C library: without it the reading went wrong.
  if(NOT needed MATCHES "libc\\.so")
    message(FATAL_ERROR "no DT_NEEDED entries read from ${program}:\n${dynamic}")
  endif()
  foreach(library IN LISTS needed)
    if(library MATCHES "^libcurl")
      message(FATAL_ERROR "${program} needs ${library} at start; "
                          "libcurl must be opened with dlopen at the first fetch")
    endif()
  endforeach()
  message(STATUS "${program}: ${needed}")
endforeach()

# The build-time tools (the GBK table, the data encipherer, the picture drawer
# and packer) run on the build machine. A cross build (Windows, from
# scripts/build-windows.sh) does not build them: it takes the ones a native
# build made, from the folder TOLVARN_HOST_TOOLS, under the same target names,
# so every rule that runs them stays as it is.
set(TOLVARN_HOST_TOOLS "" CACHE PATH "Cross builds: folder holding the native build-time tools")
if(CMAKE_CROSSCOMPILING AND NOT TOLVARN_HOST_TOOLS)
  message(FATAL_ERROR "a cross build needs -DTOLVARN_HOST_TOOLS=<folder of the native tools>")
endif()

# tolvarn_tool(name sources... [LINK libs...]): the tool built here, or the
# native one imported when cross-building.
function(tolvarn_tool name)
  cmake_parse_arguments(T "" "" "LINK;INCLUDE" ${ARGN})
  if(CMAKE_CROSSCOMPILING)
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${TOLVARN_HOST_TOOLS}/${name})
  else()
    add_executable(${name} ${T_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${T_LINK})
    target_include_directories(${name} PRIVATE ${T_INCLUDE})
  endif()
endfunction()

# The GBK tables of the persistence library (src/persistence/gbk_table.h):
# make_gbk_table asks the build machine's iconv for every two-byte code and
# every character and writes the tables as a source file, so the game reads and
# writes GBK by lookup and still exactly as iconv does. Included where persistence is defined, so that the
# generated source gets its rule in that directory; other targets that compile
# the persistence sources (the fuzz readers) add TOLVARN_GBK_TABLE and depend on
# gbk_table.
tolvarn_tool(make_gbk_table ${PROJECT_SOURCE_DIR}/tools/make_gbk_table.cpp
             INCLUDE ${PROJECT_SOURCE_DIR}/src)  # model/text.h
set(TOLVARN_GBK_TABLE ${CMAKE_BINARY_DIR}/generated/gbk_table.cpp)
add_custom_command(
  OUTPUT ${TOLVARN_GBK_TABLE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND make_gbk_table ${TOLVARN_GBK_TABLE}
  DEPENDS make_gbk_table
  COMMENT "Asking iconv for the GBK tables"
  VERBATIM)
add_custom_target(gbk_table DEPENDS ${TOLVARN_GBK_TABLE})
target_sources(persistence PRIVATE ${TOLVARN_GBK_TABLE})
add_dependencies(persistence gbk_table)

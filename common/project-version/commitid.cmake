# Writes <OUT> with the short identifier (nine characters) of the source
# revision. Run on every build; the file only changes when the revision does,
# so nothing recompiles otherwise.
execute_process(COMMAND git rev-parse --short=9 HEAD
  WORKING_DIRECTORY ${SRC}
  OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0 OR commit STREQUAL "")
  set(commit "000000000")
endif()
set(content "#pragma once\n#define TALVEX_COMMIT_ID \"${commit}\"\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
else()
  set(old "")
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUT} "${content}")
endif()

# cmake -DLIST=<texts> -P CompileTexts.cmake: writes Texts.rc into the current folder. It holds a string table of the
# texts, in the neutral language, and the QVMSGMAP resource that tells which string is which text.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${LIST} lines ENCODING UTF-8)
set(id 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^\\[([A-Za-z]+)\\]$")
    set(section ${CMAKE_MATCH_1})
  elseif(section AND line MATCHES "^([0-9]+) +(\".*\")$")
    set(key "${section}#${CMAKE_MATCH_1}")
    if(key IN_LIST keys)
      message(FATAL_ERROR "${LIST}: [${section}] has two texts numbered ${CMAKE_MATCH_1}")
    endif()
    list(APPEND keys "${key}")
    math(EXPR id "${id} + 1")
    string(APPEND strings "    ${id} ${CMAKE_MATCH_2}\n")
    string(APPEND map "    \"#${id}#${key}#\\n\",\n")
  elseif(NOT line MATCHES "^(#|$)")
    message(FATAL_ERROR "${LIST}: cannot read the line: ${line}")
  endif()
endforeach()

file(WRITE Texts.rc "#pragma code_page(65001)
LANGUAGE 0, 0

STRINGTABLE
BEGIN
${strings}END

12 QVMSGMAP
BEGIN
${map}    \"\\0\"
END
")

# Has admesh judge an STL file: cmake -DSTL=<file> -DPARTS=<n> -DLEAST_VOLUME=<v> -DMOST_VOLUME=<v> -P CheckStl.cmake
execute_process(COMMAND admesh ${STL} OUTPUT_VARIABLE report COMMAND_ERROR_IS_FATAL ANY)

# Where the report has two columns, the first is the file as it came.
function(expect name least most)
  if(NOT report MATCHES "${name} *: *([0-9.]+)" OR CMAKE_MATCH_1 LESS least OR CMAKE_MATCH_1 GREATER most)
    message(FATAL_ERROR "\"${name}\" is not within ${least} to ${most}:\n${report}")
  endif()
endfunction()

foreach(fault "Total disconnected facets" "Degenerate facets" "Facets reversed" "Backwards edges" "Normals fixed")
  expect(${fault} 0 0)
endforeach()
expect("Number of parts" ${PARTS} ${PARTS})
expect(Volume ${LEAST_VOLUME} ${MOST_VOLUME})

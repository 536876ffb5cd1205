# nt_module(NAME DIR DEPS...): a static library of every .cpp below DIR.
function(nt_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# nt_tool(NAME SOURCES... LIBS ...): an executable in build/.
function(nt_tool name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS})
endfunction()

# nt_include_parts(): includes every *.cmake part of the calling folder, in
# name order so that what the parts register does not depend on the file system.
# A macro, so the parts run in the caller's scope as a plain include would.
macro(nt_include_parts)
  file(GLOB _nt_parts CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cmake)
  list(SORT _nt_parts)
  foreach(_nt_part IN LISTS _nt_parts)
    include(${_nt_part})
  endforeach()
endmacro()

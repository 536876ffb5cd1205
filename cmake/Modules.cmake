# nt_module(NAME DIR [PUBLIC deps...] [PRIVATE deps...]): a static library of every
# .cpp below src/DIR. Its headers are included as "DIR/...", through an include
# root of its own that holds nothing but a link to src/DIR, so a module sees the
# headers of exactly the modules it links: an include that reaches up or
# sideways in the graph fails to compile. PUBLIC deps are those its headers
# include; PRIVATE ones only its sources use.
function(nt_module name dir)
  cmake_parse_arguments(M "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/src/${dir}/*.c)
  add_library(${name} STATIC ${sources})
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  # The declared graph, for the test that reads every include against it.
  set(modules "")
  foreach(dep ${M_PUBLIC} ${M_PRIVATE})
    if(dep MATCHES "^nt_(.*)")
      list(APPEND modules ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(REPLACE ";" " " modules "${modules}")
  set_property(GLOBAL APPEND_STRING PROPERTY NT_MODULE_GRAPH "${dir}: ${modules}\n")
endfunction()

# Writes the declared graph, one "module: modules it may include" line each.
function(nt_write_module_graph file)
  get_property(graph GLOBAL PROPERTY NT_MODULE_GRAPH)
  file(WRITE ${file} "${graph}")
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

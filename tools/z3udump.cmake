# Inspecting ".z3u" scene files.
file(GLOB z3udump_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/z3udump/*.cpp)
nt_tool(z3udump SOURCES ${z3udump_sources} LIBS nt_scene nt_base)

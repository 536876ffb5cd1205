file(GLOB datpack_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/datpack/*.cpp)
nt_tool(datpack SOURCES ${datpack_sources} LIBS nt_resources nt_base)

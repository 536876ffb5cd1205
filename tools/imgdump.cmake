file(GLOB imgdump_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/imgdump/*.cpp)
nt_tool(imgdump SOURCES ${imgdump_sources} LIBS nt_resources nt_base)

# The debug viewer: shows what the demo's network debug log sends.
file(GLOB netdebug_viewer_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/netdebug_viewer/*.cpp)
nt_tool(netdebug-viewer SOURCES ${netdebug_viewer_sources} LIBS nt_platform nt_base)
target_include_directories(netdebug-viewer PRIVATE ${CMAKE_CURRENT_LIST_DIR}/netdebug_viewer)

nt_tool(bench-archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/archive_bench.cpp LIBS nt_resources nt_base)

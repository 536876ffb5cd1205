nt_tool(bench-fill SOURCES ${CMAKE_CURRENT_LIST_DIR}/fill_bench.cpp LIBS nt_shell nt_render nt_platform nt_math nt_base)

nt_tool(bench-offline SOURCES ${CMAKE_CURRENT_LIST_DIR}/offline_bench.cpp LIBS nt_shell nt_base)
target_compile_definitions(bench-offline PRIVATE NT_RUN_DIR="${CMAKE_BINARY_DIR}/run")
add_dependencies(bench-offline data)

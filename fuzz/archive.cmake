# Opening and extracting archives.
nt_tool(fuzz-archive SOURCES ${CMAKE_CURRENT_LIST_DIR}/archive.cpp LIBS nt_resources)
target_compile_options(fuzz-archive PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz-archive PRIVATE -fsanitize=fuzzer,address,undefined)

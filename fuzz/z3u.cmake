# Loading ".z3u" scene files and taking their objects out.
nt_tool(fuzz-z3u SOURCES ${CMAKE_CURRENT_LIST_DIR}/z3u_loader.cpp LIBS nt_scene)
target_compile_options(fuzz-z3u PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz-z3u PRIVATE -fsanitize=fuzzer,address,undefined)
# The target exercises the scene loader: give it coverage feedback and the sanitizers.
target_compile_options(nt_scene PRIVATE -fsanitize=fuzzer-no-link,address,undefined)

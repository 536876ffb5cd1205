nt_tool(bench-audio SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_bench.cpp LIBS nt_platform nt_base)
get_target_property(soundtrack_mp3 nt_soundtrack NT_MP3_FILE)
target_compile_definitions(bench-audio PRIVATE NT_SOUNDTRACK_MP3="${soundtrack_mp3}")

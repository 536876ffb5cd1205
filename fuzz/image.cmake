# Decoding pictures (TGA and the JPEG fallback).
nt_tool(fuzz-image SOURCES ${CMAKE_CURRENT_LIST_DIR}/image.cpp LIBS nt_resources)
target_compile_options(fuzz-image PRIVATE -fsanitize=fuzzer,address,undefined)
target_link_options(fuzz-image PRIVATE -fsanitize=fuzzer,address,undefined)

# The soundtrack is composed and synthesized by our own program at build time.
file(GLOB soundtrack_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/soundtrack/*.cpp)
add_executable(soundtrack-synth ${soundtrack_sources} ${CMAKE_SOURCE_DIR}/src/platform/audio/mp3_encoder.cpp)
target_include_directories(soundtrack-synth PRIVATE ${CMAKE_SOURCE_DIR}/src ${MP3LAME_INCLUDE_DIR})
target_link_libraries(soundtrack-synth PRIVATE ${MP3LAME_LIBRARY})
# Optimised whatever the build type, so the build step stays short; the bytes do not
# depend on it (no fast-math, no contraction under -std=c++20).
target_compile_options(soundtrack-synth PRIVATE -O2)

set(soundtrack_mp3 "${CMAKE_CURRENT_BINARY_DIR}/soundtrack/r_q_rGood vibes_long version3.mp3")
add_custom_command(
  OUTPUT ${soundtrack_mp3}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/soundtrack
  COMMAND soundtrack-synth ${soundtrack_mp3}
  DEPENDS soundtrack-synth
  COMMENT "Synthesizing the soundtrack"
  VERBATIM)
add_custom_target(nt_soundtrack ALL DEPENDS ${soundtrack_mp3})
set_target_properties(nt_soundtrack PROPERTIES NT_MP3_FILE ${soundtrack_mp3})
nt_add_data(FILE ${soundtrack_mp3} DEPENDS nt_soundtrack)

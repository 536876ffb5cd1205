# "the end.tga", the finale's picture, drawn at build time in the titles' font.
if(NOT NT_SEA_DOG_FONT)
  message(FATAL_ERROR "the_end.cmake needs NT_SEA_DOG_FONT from fonts.cmake")
endif()

file(GLOB the_end_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/the_end/*.cpp)
add_executable(make_the_end ${the_end_sources} ${CMAKE_CURRENT_SOURCE_DIR}/common/tga_writer.cpp)
target_include_directories(make_the_end PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(make_the_end PRIVATE nt_base Freetype::Freetype)

set(NT_THE_END_PICTURE "${CMAKE_CURRENT_BINARY_DIR}/the end.tga")
add_custom_command(OUTPUT ${NT_THE_END_PICTURE}
  COMMAND make_the_end ${NT_SEA_DOG_FONT} ${NT_THE_END_PICTURE}
  DEPENDS make_the_end ${NT_SEA_DOG_FONT}
  COMMENT "Drawing the end.tga"
  VERBATIM)
add_custom_target(the_end_picture DEPENDS ${NT_THE_END_PICTURE})
nt_add_data(FILE ${NT_THE_END_PICTURE} DEPENDS the_end_picture)

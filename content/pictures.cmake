# The closing scene's pictures, painted at build time.
file(GLOB picture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pictures/*.cpp)
add_executable(make_pictures ${picture_sources} ${CMAKE_CURRENT_SOURCE_DIR}/common/tga_writer.cpp)
target_include_directories(make_pictures PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(make_pictures PRIVATE nt_base)

set(NT_PICTURES_DIR ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(NT_PICTURES
  "${NT_PICTURES_DIR}/Plastic_orchids-background.tga"
  "${NT_PICTURES_DIR}/Plastic_orchids-flowers.tga"
  "${NT_PICTURES_DIR}/Dizuvod orchidsFrames3_2.tga"
  "${NT_PICTURES_DIR}/sphere.tga"
  "${NT_PICTURES_DIR}/sphere1.tga"
  "${NT_PICTURES_DIR}/1.tga")
add_custom_command(OUTPUT ${NT_PICTURES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${NT_PICTURES_DIR}
  COMMAND make_pictures ${NT_PICTURES_DIR}
  DEPENDS make_pictures
  COMMENT "Painting the closing scene's pictures"
  VERBATIM)
add_custom_target(closing_pictures DEPENDS ${NT_PICTURES})
foreach(picture ${NT_PICTURES})
  nt_add_data(FILE ${picture} DEPENDS closing_pictures)
endforeach()

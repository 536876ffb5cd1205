# "tv.z3u", the closing scene's still life, modelled at build time.
file(GLOB tv_scene_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/scene/*.cpp)
add_executable(make_tv_scene ${tv_scene_sources})
target_link_libraries(make_tv_scene PRIVATE nt_scene)

set(NT_TV_SCENE ${CMAKE_CURRENT_BINARY_DIR}/tv.z3u)
add_custom_command(OUTPUT ${NT_TV_SCENE}
  COMMAND make_tv_scene ${NT_TV_SCENE}
  DEPENDS make_tv_scene
  COMMENT "Modelling tv.z3u"
  VERBATIM)
add_custom_target(tv_scene DEPENDS ${NT_TV_SCENE})
nt_add_data(FILE ${NT_TV_SCENE} DEPENDS tv_scene)

# bayline_layer(NAME DIR DEPS...) makes a static library from every .cpp in DIR
# (relative to the calling CMakeLists.txt), warnings as errors.
function(bayline_layer name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE bayline_warnings)
endfunction()

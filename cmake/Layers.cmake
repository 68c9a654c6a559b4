# bayline_layer(NAME DIR DEPS...) makes a static library from every .cpp in DIR.
# Layers that must stay headless link no window, GPU or sound library; the build
# enforces that by only ever naming such libraries in engine/render and engine/app.
function(bayline_layer name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE bayline_warnings)
endfunction()

# A tool is the folder tools/NAME, and becomes build/NAME.
function(add_tool name)
  sources_in(sources tools/${name})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE tools)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

add_tool(preview runtime)
target_compile_definitions(preview PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")

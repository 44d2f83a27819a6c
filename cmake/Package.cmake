# Makes the build folder a complete package: what the program looks for beside itself.
configure_file(cmake/application.xml.in application.xml)

add_custom_target(package_files ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${PROJECT_BINARY_DIR}/assets
          -P ${PROJECT_SOURCE_DIR}/cmake/MirrorFolder.cmake
  COMMENT "Packaging the assets")
add_dependencies(game package_files)

# Makes the build folder a complete package: what the program looks for beside itself.
configure_file(cmake/application.xml.in application.xml)
# The analytics project of a release is filled in when it is packaged; no key is kept here.
configure_file(cmake/firebase.json firebase.json COPYONLY)

# Nothing is read from the master database, but the game will not start without one, and cannot create it in
# a read-only package.
find_program(SQLITE_SHELL sqlite3 REQUIRED)
add_custom_command(OUTPUT quonDB_Master.db
  COMMAND ${SQLITE_SHELL} quonDB_Master.db "PRAGMA user_version = 1"
  COMMENT "Making the master database" VERBATIM)

add_custom_target(package_files ALL
  COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/assets -DTO=${PROJECT_BINARY_DIR}/assets
          -P ${PROJECT_SOURCE_DIR}/cmake/MirrorFolder.cmake
  COMMAND ${CMAKE_COMMAND} -DFROM=${PROJECT_SOURCE_DIR}/textfile -DTO=${PROJECT_BINARY_DIR}/textfile
          -P ${PROJECT_SOURCE_DIR}/cmake/JoinScenario.cmake
  DEPENDS quonDB_Master.db
  COMMENT "Packaging the assets and the data files")
add_dependencies(game package_files)

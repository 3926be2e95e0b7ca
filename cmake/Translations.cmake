# The player's languages: each translations/keelwar_LANG.ts compiled to a .qm beside the program
# (build/translations/) by Qt's lrelease, and installed with the data. The build fails first on
# a text that a shipped language has not translated, or has left unfinished (tools/texts.py).
find_program(KW_LRELEASE NAMES lrelease lrelease-qt6 PATHS /usr/lib/qt6/bin /usr/lib/qt6/libexec)
find_package(Python3 COMPONENTS Interpreter QUIET)
file(GLOB KW_TS_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/translations/keelwar_*.ts)
if(NOT KW_LRELEASE OR NOT Python3_Interpreter_FOUND OR NOT KW_TS_FILES)
  message(STATUS "No lrelease, Python or translations: Keel War is built in English only")
  return()
endif()
file(GLOB_RECURSE KW_TEXT_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/game/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp
     ${CMAKE_SOURCE_DIR}/ui/*.h ${CMAKE_SOURCE_DIR}/ui/*.cpp
     ${CMAKE_SOURCE_DIR}/net/*.h ${CMAKE_SOURCE_DIR}/net/*.cpp
     ${CMAKE_SOURCE_DIR}/storage/*.h ${CMAKE_SOURCE_DIR}/storage/*.cpp)
set(KW_TEXTS_STAMP ${CMAKE_BINARY_DIR}/translations/texts.stamp)
add_custom_command(
  OUTPUT ${KW_TEXTS_STAMP}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/texts.py check
  COMMAND ${CMAKE_COMMAND} -E touch ${KW_TEXTS_STAMP}
  DEPENDS ${KW_TS_FILES} ${KW_TEXT_SOURCES} ${CMAKE_SOURCE_DIR}/tools/texts.py
  COMMENT "Every text in every language"
  VERBATIM)
set(KW_QM_FILES "")
foreach(ts IN LISTS KW_TS_FILES)
  get_filename_component(stem ${ts} NAME_WE)
  set(qm ${CMAKE_BINARY_DIR}/translations/${stem}.qm)
  add_custom_command(OUTPUT ${qm}
                     COMMAND ${KW_LRELEASE} -silent ${ts} -qm ${qm}
                     DEPENDS ${ts} ${KW_TEXTS_STAMP}
                     VERBATIM)
  list(APPEND KW_QM_FILES ${qm})
endforeach()
add_custom_target(translations ALL DEPENDS ${KW_QM_FILES})
if(TARGET keelwar)
  add_dependencies(keelwar translations)
endif()
install(FILES ${KW_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/keelwar/translations)

# Checks every translation against the window's sources: lupdate, run on a
# copy of each .ts file as the update_translations target runs it, must find
# no text to add or drop, and no entry may be left unfinished.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P check_translations.cmake
file(GLOB ts_files ${SOURCE_DIR}/translations/*.ts)
if(NOT ts_files)
  message(FATAL_ERROR "no translations in ${SOURCE_DIR}/translations")
endif()
file(MAKE_DIRECTORY ${WORK_DIR})
set(faults "")
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  set(copy ${WORK_DIR}/${name})
  configure_file(${ts} ${copy} COPYONLY)
  execute_process(
    COMMAND ${LUPDATE} -silent -I ${SOURCE_DIR} -locations none -no-obsolete ${SOURCE_DIR}/ui
            -ts ${copy}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}")
  endif()
  file(READ ${ts} stored)
  file(READ ${copy} extracted)
  if(NOT stored STREQUAL extracted)
    string(APPEND faults "${name} does not hold the texts of the sources as they are now.\n")
  endif()
  string(FIND "${extracted}" "type=\"unfinished\"" unfinished)
  if(NOT unfinished EQUAL -1)
    string(APPEND faults "${name} has unfinished translations.\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}Build the target update_translations, translate every entry "
                      "marked unfinished in translations/, and commit the .ts files.")
endif()

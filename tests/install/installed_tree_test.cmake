# Installs a build into a scratch folder (DESTDIR) under the prefix /usr and
# checks that the tree holds the program and everything by which the desktop
# finds and shows it, and that these name each other: the desktop entry's
# program and icon, the metainfo's entry, program and release.
#   cmake -DBUILD_DIR=... -DSCRATCH=... -DBINDIR=bin -DLIBEXECDIR=libexec -DDATADIR=share
#         -DMANDIR=share/man -DICON_SIZES=16;22 -DVERSION=1.0.0 -P this-file
set(app_id org.quillmoor.Quillmoor)
file(REMOVE_RECURSE "${SCRATCH}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${SCRATCH}
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix /usr
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${errors}")
endif()

set(root ${SCRATCH}/usr)
set(failures "")
function(expect_file path)
  if(NOT EXISTS ${root}/${path} OR IS_DIRECTORY ${root}/${path})
    set(failures "${failures}\n  missing: /usr/${path}" PARENT_SCOPE)
  endif()
endfunction()

# The first value of `key` in the text `content`, into `out`.
function(value_of content key out)
  string(REGEX MATCH "(^|\n)${key}=([^\n]*)" found "${content}")
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()

set(entry ${DATADIR}/applications/${app_id}.desktop)
set(metainfo ${DATADIR}/metainfo/${app_id}.metainfo.xml)
expect_file(${BINDIR}/quillmoor)
expect_file(${LIBEXECDIR}/quillmoor/quillmoor-window)
expect_file(${entry})
expect_file(${metainfo})
expect_file(${MANDIR}/man1/quillmoor.1.gz)
set(watch_unit ${DATADIR}/systemd/user/quillmoor-watch@.service)
expect_file(${watch_unit})
expect_file(${DATADIR}/bash-completion/completions/quillmoor)
expect_file(${DATADIR}/zsh/vendor-completions/_quillmoor)
expect_file(${DATADIR}/fish/vendor_completions.d/quillmoor.fish)
expect_file(${DATADIR}/icons/hicolor/scalable/apps/${app_id}.svg)
foreach(size IN LISTS ICON_SIZES)
  expect_file(${DATADIR}/icons/hicolor/${size}x${size}/apps/${app_id}.png)
endforeach()

# The installed program finds the window's program: without a display, it is
# the window's program that says there is none.
if(EXISTS ${root}/${BINDIR}/quillmoor)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
            --unset=QT_QPA_PLATFORM ${root}/${BINDIR}/quillmoor
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  if(NOT said MATCHES "cannot open the window: no display")
    set(failures "${failures}\n  the installed program does not start the window's: ${said}")
  endif()
endif()

if(EXISTS ${root}/${entry})
  file(READ ${root}/${entry} desktop_entry)
  value_of("${desktop_entry}" Exec exec)
  string(REGEX MATCH "^[^ ]+" program "${exec}")
  expect_file(${BINDIR}/${program})
  if(NOT exec MATCHES " %f$")
    set(failures "${failures}\n  the entry's Exec does not end in %f: ${exec}")
  endif()
  value_of("${desktop_entry}" Icon icon)
  expect_file(${DATADIR}/icons/hicolor/scalable/apps/${icon}.svg)
endif()

if(EXISTS ${root}/${watch_unit})
  file(READ ${root}/${watch_unit} unit)
  string(REGEX MATCH "ExecStart=([^ ]+) --watch %f" found "${unit}")
  if(NOT CMAKE_MATCH_1 STREQUAL "/usr/${BINDIR}/quillmoor")
    set(failures "${failures}\n  the watch service does not start /usr/${BINDIR}/quillmoor --watch %f")
  endif()
endif()

if(EXISTS ${root}/${metainfo})
  file(READ ${root}/${metainfo} component)
  string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]*)<" found "${component}")
  expect_file(${DATADIR}/applications/${CMAKE_MATCH_1})
  string(REGEX MATCH "<binary>([^<]*)<" found "${component}")
  expect_file(${BINDIR}/${CMAKE_MATCH_1})
  string(REGEX MATCH "<release version=\"([^\"]*)\"" found "${component}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    set(failures "${failures}\n  the newest release is ${CMAKE_MATCH_1}, the program ${VERSION}")
  endif()
endif()

file(REMOVE_RECURSE "${SCRATCH}")
if(failures)
  message(FATAL_ERROR "The installed tree falls short:${failures}")
endif()

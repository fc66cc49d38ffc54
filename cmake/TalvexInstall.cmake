# What `cmake --install` puts on a machine (scripts/install-suite.sh runs it
# and adds the print queue):
#   <prefix>/lib/talvex-laser/      the program folder: both programs, the
#                                   converter in ghostscript/, the material
#                                   library the dashboard ships and the
#                                   settings engine, which the programs look
#                                   for beside themselves
#   <prefix>/bin/TalvexDashboard, TalvexJobManager   links into that folder
#   <CUPS backends>/talvex          the CUPS backend, mode 0700 (CUPS then
#                                   runs it as root), in the folder where the
#                                   system's CUPS looks for backends
#   <prefix>/share/talvex-laser/talvex-laser.ppd   the print queue's driver
set(TALVEX_PROGRAM_DIR lib/talvex-laser)

execute_process(COMMAND cups-config --serverbin OUTPUT_VARIABLE _serverbin
  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT _serverbin)
  set(_serverbin /usr/lib/cups)
endif()
set(TALVEX_CUPS_BACKEND_DIR ${_serverbin}/backend CACHE PATH
  "Where the CUPS scheduler looks for backends (an absolute path: outside the install prefix)")

install(TARGETS TalvexDashboard TalvexJobManager RUNTIME DESTINATION ${TALVEX_PROGRAM_DIR})
install(TARGETS talvex_gs_converter RUNTIME DESTINATION ${TALVEX_PROGRAM_DIR}/ghostscript)
install(TARGETS talvex_settings_engine LIBRARY DESTINATION ${TALVEX_PROGRAM_DIR})
install(FILES ${CMAKE_BINARY_DIR}/dashboard/MaterialLibrary_Base.db3 DESTINATION ${TALVEX_PROGRAM_DIR})
install(TARGETS talvex_cups_backend RUNTIME DESTINATION ${TALVEX_CUPS_BACKEND_DIR}
  PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
install(FILES ${CMAKE_BINARY_DIR}/dashboard/cups-backend/talvex-laser.ppd DESTINATION share/talvex-laser)
foreach(_program TalvexDashboard TalvexJobManager)
  install(CODE "
    set(_bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    file(MAKE_DIRECTORY \"\${_bin}\")
    file(CREATE_LINK \"../${TALVEX_PROGRAM_DIR}/${_program}\" \"\${_bin}/${_program}\" SYMBOLIC)
    message(STATUS \"Linked: \${_bin}/${_program}\")")
endforeach()

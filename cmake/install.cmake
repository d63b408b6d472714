# `cmake --install`: vxhost in bin/, the platform library in lib/, the module in lib/tessarin/,
# the platform's headers in include/tessarin/, a pkg-config file in lib/pkgconfig/; then the
# module is registered for the user who installs (not for a staged install into DESTDIR).
include(GNUInstallDirs)

set(VX_MODULE_DIR ${CMAKE_INSTALL_LIBDIR}/tessarin)
set_target_properties(vxhost PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
set_target_properties(vxmodule PROPERTIES INSTALL_RPATH "$ORIGIN/..")

install(TARGETS vxhost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS vxplatform LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(TARGETS vxmodule LIBRARY DESTINATION ${VX_MODULE_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/platform/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tessarin
        FILES_MATCHING PATTERN "*.h" PATTERN "tools" EXCLUDE PATTERN "win32" EXCLUDE)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tessarin.pc.in ${CMAKE_BINARY_DIR}/tessarin.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tessarin.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(CODE "
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    execute_process(
      COMMAND \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vxhost\" regsvr
              \"\${CMAKE_INSTALL_PREFIX}/${VX_MODULE_DIR}/VXCmd32.OCX\"
      RESULT_VARIABLE registered)
    if(NOT registered EQUAL 0)
      message(WARNING \"vxhost regsvr could not register VXCmd32.OCX for this user\")
    else()
      message(STATUS \"Registered VXCmd32.OCX for this user\")
    endif()
  else()
    message(STATUS \"Staged install: register with vxhost regsvr once installed\")
  endif()
")

# Installing the program as a desktop program (cmake --install) and packing it
# as a Debian package (cpack -G DEB from the build folder).
include(GNUInstallDirs)

set(VEK_APP_ID io.github.vekplan.Vekplan)
set(VEK_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# The installed program finds its data folder from its own folder, so the
# install can be moved as a whole (a DESTDIR, a package, another prefix).
foreach(dir BINDIR DATADIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${dir}}")
        set(vek_${dir} "${CMAKE_INSTALL_${dir}}")
    else()
        set(vek_${dir} "/${CMAKE_INSTALL_${dir}}")
    endif()
endforeach()
file(RELATIVE_PATH VEK_DATA_FROM_BIN "${vek_BINDIR}" "${vek_DATADIR}/vekplan")
set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/support/apppaths.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS VEK_DATA_FROM_BIN="${VEK_DATA_FROM_BIN}")

install(TARGETS vekplan RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VEK_QM_FILES)
    install(FILES ${VEK_QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/vekplan/translations)
endif()
install(FILES ${VEK_PACKAGING_DIR}/${VEK_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VEK_PACKAGING_DIR}/${VEK_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VEK_PACKAGING_DIR}/${VEK_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
    RENAME ${VEK_APP_ID}.xml)
install(FILES ${VEK_PACKAGING_DIR}/icons/${VEK_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${VEK_PACKAGING_DIR}/icons/${size}x${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${VEK_APP_ID}.png)
endforeach()
install(FILES ${VEK_PACKAGING_DIR}/vekplan.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/README.md ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE
    DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package, packed only when this is the project being built rather
# than one included by another. Its library dependencies are read from the
# program by dpkg-shlibdeps (package dpkg-dev); the SQLite driver of the
# toolkit is a plugin loaded at run time, so its package is named here.
if(NOT PROJECT_IS_TOP_LEVEL)
    return()
endif()
set(CPACK_PACKAGE_NAME vekplan)
set(CPACK_PACKAGE_VENDOR "The Vekplan developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "personal bookkeeping for the desktop")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps one or more books of accounts, each a single SQLite file: income,
expenses and transfers across cash, bank and card accounts, reconciliation,
search, bank statement import (CSV, OFX, QIF), undo, reports, a balance
sheet and charts. Books are checked on open and backed up before changes.")
set(CPACK_PACKAGE_CONTACT "The Vekplan developers <vekplan@users.noreply.github.com>")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vekplan developers <vekplan@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/vekplan/vekplan)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)

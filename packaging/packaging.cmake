# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts on a Debian desktop, and the .deb that CPack builds from it.
include(GNUInstallDirs)

set(VARNOKET_APP_ID org.varnoket.Varnoket)
set(VARNOKET_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS varnoket varnoket-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${VARNOKET_PACKAGING_DIR}/${VARNOKET_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VARNOKET_PACKAGING_DIR}/${VARNOKET_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VARNOKET_PACKAGING_DIR}/${VARNOKET_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The PAM service signing asks (/etc/pam.d/varnoket), a conffile: the lab's administrator may
# point it at the lab's directory, and an upgrade keeps what they wrote.
install(FILES ${VARNOKET_PACKAGING_DIR}/varnoket.pam DESTINATION /etc/pam.d
        RENAME varnoket)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${VARNOKET_PACKAGING_DIR}/conffiles)

# The SQL the lab administrator runs once on the archive's server.
install(FILES ${VARNOKET_PACKAGING_DIR}/sql/archive-server.sql DESTINATION ${CMAKE_INSTALL_DATADIR}/varnoket/sql)

# Man pages and the changelog go out compressed, as Debian keeps them (no name or time stamp
# inside, so a rebuild gives the same bytes); the program's build brings them along.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/packaging)
set(compressed)
function(varnoket_gzip source name)
  set(gz ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(OUTPUT ${gz}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${VARNOKET_PACKAGING_DIR}/${source} ${gz}
    DEPENDS ${VARNOKET_PACKAGING_DIR}/${source} VERBATIM)
  set(compressed ${compressed} ${gz} PARENT_SCOPE)
endfunction()
varnoket_gzip(varnoket.1 varnoket.1.gz)
varnoket_gzip(varnoket-sim.1 varnoket-sim.1.gz)
install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
varnoket_gzip(changelog changelog.Debian.gz)
# The package's changelog, and the licence in Debian's machine-readable form.
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz ${VARNOKET_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnoket)
add_custom_target(varnoket_compressed_docs ALL DEPENDS ${compressed})
add_dependencies(varnoket varnoket_compressed_docs)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnoket)
# The Debian revision of this version: packaging/changelog names the same.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Varnoket developers")
set(CPACK_PACKAGE_CONTACT "Varnoket developers <varnoket@example.org>"
    CACHE STRING "Maintainer of the .deb")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "control and data program of a single-beam visible spectrophotometer")
# CPack puts the summary in front of this.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Varnoket runs a single-beam visible spectrophotometer (325 to 1000 nm) joined
to the PC by a serial line: calibration, live transmittance, absorbance and
concentration, sample measurement, standard curves, kinetics, data files and
printed test reports. A simulated instrument is built in.")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# dpkg-shlibdeps turns the linked libraries into Debian's Qt 6 runtime packages; the fonts
# are asked for by name: DejaVu Sans for the windows, Arial on the canvas (Liberation Sans).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt SQL's SQLite and PostgreSQL drivers are plugins, loaded at run time, which dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation, libqt6sql6-sqlite, libqt6sql6-psql")
# sqlite3 backs the results archive up while the program runs.
# Qt's own translations give its dialogs' buttons in the windows' language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sqlite3, qt6-translations-l10n")
include(CPack)

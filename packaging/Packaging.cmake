# Installation under /usr and the Debian package: `cmake --build BUILD --target package`.
include(GNUInstallDirs)

set(ORIBEL_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

install(TARGETS oribel oribel-admin oribel-admin-print RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${ORIBEL_PACKAGING_DIR}/oribel-init-station ${ORIBEL_PACKAGING_DIR}/oribel-kiosk
                 ${ORIBEL_PACKAGING_DIR}/oribel-station DESTINATION ${CMAKE_INSTALL_BINDIR})
# Run by oribel-station only, not a command: it lives beside the programs, under libexec.
install(TARGETS oribel-message RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/oribel)
# A stripped package keeps no compiler identification either (the .comment sections), as Debian's own
# packages do. CPack strips through this same install step.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(program ${CMAKE_INSTALL_BINDIR}/oribel ${CMAKE_INSTALL_BINDIR}/oribel-admin
                        ${CMAKE_INSTALL_BINDIR}/oribel-admin-print ${CMAKE_INSTALL_LIBEXECDIR}/oribel/oribel-message)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${program}\"
                            RESULT_VARIABLE stripped)
            if(NOT stripped EQUAL 0)
                message(FATAL_ERROR \"objcopy failed on \${program}\")
            endif()
        endforeach()
    endif()")

# The shipped data, under its own names: oribel-init-station makes a station directory of it.
file(GLOB ORIBEL_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
install(FILES ${ORIBEL_DATA_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/oribel)

install(FILES ${ORIBEL_PACKAGING_DIR}/oribel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${ORIBEL_PACKAGING_DIR}/icons/oribel.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${ORIBEL_PACKAGING_DIR}/oribel-session.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/xsessions
        RENAME oribel.desktop)

# Man pages, compressed reproducibly (no name, no date in the gzip header).
set(ORIBEL_MAN_PAGES oribel oribel-admin oribel-admin-print oribel-init-station oribel-kiosk oribel-station)
set(ORIBEL_MAN_OUTPUTS)
foreach(page ${ORIBEL_MAN_PAGES})
    set(source ${ORIBEL_PACKAGING_DIR}/man/${page}.1)
    set(output ${CMAKE_BINARY_DIR}/packaging/man/${page}.1.gz)
    add_custom_command(OUTPUT ${output}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/man
                       COMMAND gzip -9 -n -c ${source} > ${output}
                       DEPENDS ${source} VERBATIM)
    list(APPEND ORIBEL_MAN_OUTPUTS ${output})
endforeach()
add_custom_target(oribel-man ALL DEPENDS ${ORIBEL_MAN_OUTPUTS})
install(FILES ${ORIBEL_MAN_OUTPUTS} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# Debian's place for the copyright and the changelog of a package of its own making (native).
set(ORIBEL_CHANGELOG ${CMAKE_BINARY_DIR}/packaging/doc/changelog.gz)
add_custom_command(OUTPUT ${ORIBEL_CHANGELOG}
                   COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging/doc
                   COMMAND gzip -9 -n -c ${ORIBEL_PACKAGING_DIR}/doc/changelog > ${ORIBEL_CHANGELOG}
                   DEPENDS ${ORIBEL_PACKAGING_DIR}/doc/changelog VERBATIM)
add_custom_target(oribel-changelog ALL DEPENDS ${ORIBEL_CHANGELOG})
install(FILES ${ORIBEL_PACKAGING_DIR}/doc/copyright ${ORIBEL_CHANGELOG}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The lintian tags that do not apply to this package, each with its reason.
install(FILES ${ORIBEL_PACKAGING_DIR}/lintian/oribel DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME oribel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Équipe ORIBEL <oribel@oribel.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Équipe ORIBEL <oribel@oribel.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "station d'aide à l'orientation en libre service")
# The first line of the control field is the summary; CPack indents the lines below.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ORIBEL est une station d'aide à l'orientation laissée en libre service dans un
CDI, un CIO ou un centre PMS : l'élève y passe de courts questionnaires
(personnalité, valeurs professionnelles, lieux de travail, activités, métiers),
lit ses résultats et repart avec un compte rendu imprimé ou un fichier texte.

Le paquet contient la station (oribel), l'outil de l'opérateur (oribel-admin),
les données de démonstration, oribel-init-station qui prépare un dossier de
station, et une session X « ORIBEL » qui lance la station en borne.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The fonts replace Arial and Times New Roman on screen and on paper.
find_program(ORIBEL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORIBEL_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "libqt6widgets6, libqt6printsupport6, libqt6gui6, libqt6core6, fonts-liberation")
endif()
# The read-aloud loads espeak-ng's French voice and ALSA at run time, only when Site.ini turns it on; a
# station without them works silently.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libespeak-ng1, espeak-ng-data, libasound2")
include(CPack)

# A sanitizer build is never packaged: it goes without the hardening the package test asks for.
if(ORIBEL_BUILD_TESTS AND NOT ORIBEL_SANITIZE)
    # Packs the built tree into a temporary directory (never the build's own package), unpacks and
    # runs it. cpack first brings `all` up to date, as ./test has just done.
    add_test(NAME package.deb
             COMMAND sh ${CMAKE_SOURCE_DIR}/tests/package/deb_package_test.sh ${CMAKE_BINARY_DIR}
                     ${CMAKE_SOURCE_DIR}/data ${PROJECT_VERSION})
    set_tests_properties(package.deb PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 480
                                                ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()

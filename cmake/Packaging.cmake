# The program's files and the packages made of them with CPack: the NSIS installer and the zip
# on Windows, the .deb on Debian (scripts/package).
install(TARGETS OrvelleEditor RUNTIME DESTINATION ${ORVELLE_PROGRAM_DESTINATION})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Docs DESTINATION ${ORVELLE_FILES_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/Donate.htm ${PROJECT_SOURCE_DIR}/data/ddt DESTINATION ${ORVELLE_FILES_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/data/HolliskML.OCX DESTINATION ${ORVELLE_MASTER_LIST_DESTINATION})
install(FILES ${PROJECT_SOURCE_DIR}/data/ATTRIBUTION.txt DESTINATION ${ORVELLE_NOTICES_DESTINATION})
if(WIN32)
  # Qt is linked into the program: its licence goes with it (README, "Qt and its licence").
  install(FILES /usr/share/common-licenses/LGPL-3 DESTINATION ${ORVELLE_NOTICES_DESTINATION} RENAME Qt-LGPL-3.txt)
  install(FILES /usr/share/common-licenses/GPL-3 DESTINATION ${ORVELLE_NOTICES_DESTINATION} RENAME Qt-GPL-3.txt)
endif()
if(ORVELLE_INSTALL_LAYOUT STREQUAL "debian")
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvelle.desktop DESTINATION share/applications)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/icons/hicolor DESTINATION share/icons)
endif()

set(CPACK_PACKAGE_NAME Orvelle)
set(CPACK_PACKAGE_VENDOR "Orvelle")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Builds the source files of AI traffic for Flight Simulator 2004")
set(CPACK_PACKAGE_HOMEPAGE_URL "")
set(CPACK_PACKAGE_INSTALL_DIRECTORY Orvelle)
set(CPACK_STRIP_FILES ON)

if(WIN32)
  set(CPACK_GENERATOR "NSIS;ZIP")
  set(CPACK_PACKAGE_FILE_NAME "Orvelle-${PROJECT_VERSION}-win64")
  # A 64-bit installer: it writes the 64-bit Program Files and System32 with no redirection.
  set(CPACK_NSIS_EXECUTABLE ${PROJECT_SOURCE_DIR}/packaging/makensis-win64)
  set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
  set(CPACK_NSIS_PACKAGE_NAME "Orvelle")
  set(CPACK_NSIS_DISPLAY_NAME "Orvelle ${PROJECT_VERSION}")
  set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/data/icons/orvelle.ico)
  set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/data/icons/orvelle.ico)
  set(CPACK_NSIS_INSTALLED_ICON_NAME OrvelleEditor.exe)
  # The master list goes where the program reads it. The uninstaller takes it back, and the
  # files the program keeps beside itself when it may write there; never a traffic file.
  set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "
  CopyFiles /SILENT \\\"$INSTDIR\\\\HolliskML.OCX\\\" \\\"$SYSDIR\\\\HolliskML.OCX\\\"
  Delete \\\"$INSTDIR\\\\HolliskML.OCX\\\"")
  set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "
  Delete \\\"$SYSDIR\\\\HolliskML.OCX\\\"
  Delete \\\"$INSTDIR\\\\OrvelleE.ini\\\"
  Delete \\\"$INSTDIR\\\\OrvelleE.ini.new\\\"
  Delete \\\"$INSTDIR\\\\TraceLog.txt\\\"
  Delete \\\"$INSTDIR\\\\AircraftList.txt\\\"")
  # The program lies in the folder itself, and starts there: its settings and help are found
  # in the folder it starts in.
  set(CPACK_NSIS_CREATE_ICONS_EXTRA "
  SetOutPath \\\"$INSTDIR\\\"
  CreateShortCut \\\"$SMPROGRAMS\\\\$STARTMENU_FOLDER\\\\Orvelle.lnk\\\" \\\"$INSTDIR\\\\OrvelleEditor.exe\\\"")
  set(CPACK_NSIS_DELETE_ICONS_EXTRA "
  Delete \\\"$SMPROGRAMS\\\\$MUI_TEMP\\\\Orvelle.lnk\\\"")
elseif(ORVELLE_INSTALL_LAYOUT STREQUAL "debian")
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEBIAN_PACKAGE_NAME orvelle)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvelle developers")
  # The libraries from what the programs link; Qt's platform plugins are loaded, not linked.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
endif()

include(CPack)

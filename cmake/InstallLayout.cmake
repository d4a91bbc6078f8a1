# Where `cmake --install` puts things.
#   folder  the program folder the program has always had: the programs beside Docs\, Donate.htm
#           and the sound file (the Windows installer and zip, a portable copy anywhere)
#   debian  the Debian package: the programs in /usr/bin, their files in /usr/share/orvelle
set(ORVELLE_INSTALL_LAYOUT folder CACHE STRING "Installed layout: folder or debian")
set_property(CACHE ORVELLE_INSTALL_LAYOUT PROPERTY STRINGS folder debian)

if(ORVELLE_INSTALL_LAYOUT STREQUAL "debian")
  set(ORVELLE_PROGRAM_DESTINATION bin)
  set(ORVELLE_FILES_DESTINATION share/orvelle)
  set(ORVELLE_MASTER_LIST_DESTINATION share/orvelle/data)
  set(ORVELLE_NOTICES_DESTINATION share/doc/orvelle)
elseif(ORVELLE_INSTALL_LAYOUT STREQUAL "folder")
  set(ORVELLE_PROGRAM_DESTINATION .)
  set(ORVELLE_FILES_DESTINATION .)
  # Windows reads the list from the system folder, where the installer moves it; the zip keeps
  # it in the folder for a portable copy. Elsewhere the program finds it in data/.
  if(WIN32)
    set(ORVELLE_MASTER_LIST_DESTINATION .)
  else()
    set(ORVELLE_MASTER_LIST_DESTINATION data)
  endif()
  set(ORVELLE_NOTICES_DESTINATION .)
else()
  message(FATAL_ERROR "ORVELLE_INSTALL_LAYOUT is folder or debian, not ${ORVELLE_INSTALL_LAYOUT}")
endif()

# One precompiled header of the Qt headers, compiled once per build folder and reused by every
# target that compiles against Qt Widgets: parsing them is most of a Qt source file's compile time.
#
# GCC takes a precompiled header only where every macro defined when it was made is defined the
# same way (-Wpedantic, for one, takes a predefined macro away), and with the same -fPIC and
# language options. So a target of its own makes it, with nothing but the project's warning set
# and Qt Widgets' usage requirements, and it is reused only by targets that get those too;
# they may add macros of their own as long as the Qt headers do not test them. Qt Test's headers
# stay out: they test QT_TESTCASE_BUILDDIR, which every test folder defines as its own folder (on
# top of this header they cost a test file a third of a second). QtCore's module header is in
# because QtTest includes it whole.
set(ORVELLE_QT_PRECOMPILED_HEADERS
  <QtCore/QtCore>
  <QtGui/QAction> <QtGui/QGuiApplication> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QMouseEvent>
  <QtGui/QPainter> <QtGui/QPalette> <QtGui/QPixmap>
  <QtWidgets/QAbstractItemView> <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
  <QtWidgets/QDialog> <QtWidgets/QGridLayout> <QtWidgets/QGroupBox> <QtWidgets/QHBoxLayout>
  <QtWidgets/QHeaderView> <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QListView>
  <QtWidgets/QListWidget> <QtWidgets/QMenuBar> <QtWidgets/QMessageBox> <QtWidgets/QProgressBar>
  <QtWidgets/QPushButton> <QtWidgets/QRadioButton> <QtWidgets/QStyle> <QtWidgets/QTabBar>
  <QtWidgets/QTabWidget> <QtWidgets/QTableWidget> <QtWidgets/QTextBrowser> <QtWidgets/QVBoxLayout>
  <QtWidgets/QWidget>)

# _orvelle_compiles_against(target library result): whether `target` gets the compile flags of
# `library`: links it itself, or through the public interface of what it links. A private
# dependency of a static library ($<LINK_ONLY:...>) passes no flags on.
function(_orvelle_compiles_against target library result)
  get_target_property(pending ${target} LINK_LIBRARIES)
  set(seen "")
  set(found FALSE)
  while(pending AND NOT found)
    list(POP_FRONT pending dependency)
    if(NOT TARGET "${dependency}" OR dependency IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${dependency})
    get_target_property(aliased ${dependency} ALIASED_TARGET)
    if(aliased)
      set(dependency ${aliased})
    endif()
    if(dependency STREQUAL library)
      set(found TRUE)
    else()
      get_target_property(interface ${dependency} INTERFACE_LINK_LIBRARIES)
      if(interface)
        list(APPEND pending ${interface})
      endif()
    endif()
  endwhile()
  set(${result} ${found} PARENT_SCOPE)
endfunction()

# _orvelle_targets_below(directory result): the targets defined in `directory` and below it.
function(_orvelle_targets_below directory result)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    _orvelle_targets_below(${subdirectory} below)
    list(APPEND targets ${below})
  endforeach()
  set(${result} ${targets} PARENT_SCOPE)
endfunction()

# _orvelle_skip_automoc_collection(target): AUTOMOC's file that includes the moc files of the
# target's headers compiles without the header. Most targets include their moc files in their own
# sources, which leaves that file empty, and loading the header would then be all it costs.
function(_orvelle_skip_automoc_collection target)
  get_target_property(automoc ${target} AUTOMOC)
  if(NOT automoc)
    return()
  endif()
  get_target_property(autogen_dir ${target} AUTOGEN_BUILD_DIR)
  if(NOT autogen_dir)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(autogen_dir ${binary_dir}/${target}_autogen)
  endif()
  set_source_files_properties(${autogen_dir}/mocs_compilation.cpp TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# orvelle_qt_precompiled_headers(): makes the header and hands it to every target that compiles
# against Qt Widgets; called once, after every target is defined.
function(orvelle_qt_precompiled_headers)
  if(NOT TARGET Qt6::Widgets OR CMAKE_DISABLE_PRECOMPILE_HEADERS)
    return()
  endif()
  _orvelle_targets_below(${CMAKE_SOURCE_DIR} targets)
  # CMake compiles a target's header for the languages of its sources: one empty C++ file.
  set(source ${CMAKE_BINARY_DIR}/orvelle_qt_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "")
  add_library(orvelle_qt_pch OBJECT ${source})
  set_target_properties(orvelle_qt_pch PROPERTIES AUTOMOC OFF)
  target_link_libraries(orvelle_qt_pch PRIVATE Qt6::Widgets)
  # The project's warning set, as on every target: -Wpedantic takes a predefined macro away.
  orvelle_warnings(orvelle_qt_pch)
  target_precompile_headers(orvelle_qt_pch PRIVATE ${ORVELLE_QT_PRECOMPILED_HEADERS})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    # A Windows GUI program gets Qt's entry point, which defines QT_NEEDS_QMAIN (MinGW), a macro
    # QtGui's headers test: such a program compiles without the header.
    get_target_property(windows_program ${target} WIN32_EXECUTABLE)
    if(WIN32 AND windows_program)
      continue()
    endif()
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      _orvelle_compiles_against(${target} Qt6::Widgets uses_qt)
      if(uses_qt)
        target_precompile_headers(${target} REUSE_FROM orvelle_qt_pch)
        _orvelle_skip_automoc_collection(${target})
      endif()
    endif()
  endforeach()
endfunction()

# GoogleTest for a cross build. Debian's googletest package ships its sources, which are
# built here with the cross compiler (they name their targets GTest::gtest and
# GTest::gtest_main themselves); find_package(GTest) then takes these targets.
set(ORVELLE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources built for a cross build")
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock too")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest")
add_subdirectory(${ORVELLE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

set(GTest_DIR ${CMAKE_BINARY_DIR}/googletest-config)
file(WRITE ${GTest_DIR}/GTestConfig.cmake "# The GTest targets are built in this tree (cmake/CrossGoogleTest.cmake).\n")

# Under Wine the tests share one session. Wine's system processes keep the standard
# handles of the program that started them, so the session starts them itself, with
# its output in a log file, and keeps one wineserver for all tests: started by a test,
# they would hold that test's output open and CTest would wait for it to the time-out.
# Windows are drawn by Wine's null display driver, so none needs a screen; the setting
# counts from the next start of the server. Wine passes no QT_ variable of the Linux
# environment on, so Qt's settings for the tests go into the prefix's own environment:
# Qt Test's output goes to the standard error even from a program without a console.
# The cleanup stops the server and with it every process of the prefix.
if(ORVELLE_WINE_ENVIRONMENT)
  add_test(NAME wine_session_start COMMAND env ${ORVELLE_WINE_ENVIRONMENT} sh -c [[
mkdir -p "$WINEPREFIX" || exit 1
exec </dev/null >"$WINEPREFIX.log" 2>&1
wineserver -k; wineserver -w
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f || exit 1
wine reg add 'HKCU\Environment' /v QT_FORCE_STDERR_LOGGING /d 1 /f || exit 1
wineserver -k; wineserver -w
wineserver -p && wine wineboot.exe]])
  add_test(NAME wine_session_stop COMMAND env ${ORVELLE_WINE_ENVIRONMENT} sh -c "wineserver -k; wineserver -w")
  set_tests_properties(wine_session_start PROPERTIES FIXTURES_SETUP emulator_session)
  set_tests_properties(wine_session_stop PROPERTIES FIXTURES_CLEANUP emulator_session)
endif()

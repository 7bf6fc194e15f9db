# fintaro_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [XVFB] [GTEST])
#
# Builds one test executable and registers it with CTest. Window tests run on
# Qt's offscreen platform; tests marked XVFB need a real X server (window masks,
# screenshots) and run under xvfb-run on the xcb platform. Without Qt
# (FINTARO_WITH_QT=OFF) only the GTEST tests are built.
find_package(GTest QUIET)
find_program(XVFB_RUN xvfb-run)

# A cross-build finds no GoogleTest for its target: it builds one from
# Debian's sources (package googletest) with its own compiler.
set(FINTARO_GTEST_SOURCE_DIR /usr/src/googletest CACHE PATH
    "GoogleTest sources, built with the project when no GoogleTest is installed for the target")
if(NOT GTest_FOUND AND EXISTS ${FINTARO_GTEST_SOURCE_DIR}/CMakeLists.txt)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${FINTARO_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

function(fintaro_add_test)
  cmake_parse_arguments(T "XVFB;GTEST" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT T_GTEST AND NOT FINTARO_WITH_QT)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  if(T_GTEST)
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main)
  else()
    target_link_libraries(${T_NAME} PRIVATE Qt6::Test)
  endif()
  if(T_XVFB)
    if(NOT XVFB_RUN)
      message(WARNING "xvfb-run not found: ${T_NAME} is not registered")
      return()
    endif()
    add_test(NAME ${T_NAME}
             COMMAND ${XVFB_RUN} -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${T_NAME}>)
    set(platform "QT_QPA_PLATFORM=xcb")
  else()
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(platform "QT_QPA_PLATFORM=offscreen")
  endif()
  # LC_ALL=C.UTF-8: the expected texts are those of the default region ("$",
  # decimal point), whatever the locale of the machine running the tests;
  # tests of other regions choose theirs explicitly.
  # use_tls=0: the leak checker of GCC 12 crashes while scanning the dynamic
  # thread-local storage of the plugins Qt loads; the suppressions name leaks
  # inside system libraries.
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "${platform};LC_ALL=C.UTF-8;LANGUAGE=;QT_QPA_PLATFORMTHEME=;QT_STYLE_OVERRIDE=;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0:use_tls=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    TIMEOUT 600)
endfunction()

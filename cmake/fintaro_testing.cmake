# fintaro_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [XVFB] [GTEST])
#
# Builds one test executable and registers it with CTest. Window tests run on
# Qt's offscreen platform; tests marked XVFB need a real X server (window masks,
# screenshots) and run under xvfb-run on the xcb platform.
find_package(GTest QUIET)
find_program(XVFB_RUN xvfb-run)

function(fintaro_add_test)
  cmake_parse_arguments(T "XVFB;GTEST" "NAME" "SOURCES;LIBS" ${ARGN})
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

# One static library per subsystem folder. Sources are picked up by folder so that a new
# file needs no edit here:
#   <folder>/*.cpp            portable code, built in both builds
#   <folder>/win32/*.cpp      code on Win32, built for Windows only
#   <folder>/native/*.cpp     native stand-ins for the Win32 services (native build only)
# A subsystem of several folders (the game lines' wings) names the others after FOLDERS.
function(schafkopf_subsystem name folder)
  cmake_parse_arguments(ARG "" "" "DEPENDS;FOLDERS" ${ARGN})
  set(sources)
  foreach(dir ${folder} ${ARG_FOLDERS})
    file(GLOB portable CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(WIN32)
      file(GLOB specific CONFIGURE_DEPENDS ${dir}/win32/*.cpp)
    else()
      file(GLOB specific CONFIGURE_DEPENDS ${dir}/native/*.cpp)
    endif()
    list(APPEND sources ${portable} ${specific})
  endforeach()
  if(NOT sources)
    # A subsystem not written yet is still a library, so that the program links every
    # subsystem the same way.
    set(sources ${CMAKE_BINARY_DIR}/empty/${name}.cpp)
    file(WRITE ${sources} "")
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The test programs' own sources (and GoogleTest) compile with -Og: the code under test keeps
# the build's -O2, while the test bodies, long runs of expanded assertions, compile in about
# half the time of -O2 under the sanitizers and run as fast, since the work they call is the
# optimised code under test. A Debug build keeps its -O0.
#
# They also compile as unity batches of eight files: GoogleTest's templates and the program's
# headers are parsed and instantiated once a batch instead of once a file, which is most of a
# test file's compile time. A test file whose file-local names clash with a neighbour's in its
# batch compiles on its own (tests/unity_apart.cmake).
function(schafkopf_test_code target)
  target_compile_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-Og>)
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${SCHAFKOPF_UNITY_TESTS}
                        UNITY_BUILD_BATCH_SIZE 8)
endfunction()

# One test program per test folder. CTest runs it once per test suite, the suite's cases in one
# process (a Wine start costs more than most cases), each run with a time limit so that a hung
# child fails the run instead of stalling it; the failed case is named in the program's output.
# The suites are listed when CTest starts (cmake/test_suites.py), from the program as built.
# Cases whose names hold "RealInput" move the pointer, press keys or look at the active window
# (which the windows of the programs beside them can take): they run together in one more entry,
# on a screen and a Wine prefix of their own (tools/harness/run_apart.py --screen), beside the rest. Cases whose names hold "AudioOff" run in a process with Wine's audio switched off
# (schafkopf_audio_off_tests).
function(schafkopf_test_program name folder)
  cmake_parse_arguments(ARG "" "" "LIBS;FOLDERS" ${ARGN})
  set(portable)
  set(specific)
  foreach(dir ${folder} ${ARG_FOLDERS})
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp)
    list(APPEND portable ${found})
    if(WIN32)
      file(GLOB found CONFIGURE_DEPENDS ${dir}/win32/*.cpp)
      list(APPEND specific ${found})
    endif()
  endforeach()
  if(NOT portable AND NOT specific)
    return()  # a test folder not written yet
  endif()
  add_executable(${name} ${portable} ${specific})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} gtest)
  schafkopf_test_code(${name})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  if(WIN32)
    target_link_libraries(${name} PRIVATE schafkopf_resources)
  endif()

  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(list_command ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/cmake/test_suites.py
      --name ${name} --program $<TARGET_FILE:${name}> --out ${base}_suites.cmake)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    list(APPEND list_command --emulator ${CMAKE_CROSSCOMPILING_EMULATOR}
         --apart ${PROJECT_SOURCE_DIR}/tools/harness/run_apart.py
         --work ${CMAKE_BINARY_DIR}/real-input/${name})
  endif()
  list(JOIN list_command "]==] [==[" list_words)
  file(GENERATE OUTPUT ${base}_include.cmake CONTENT
"if(NOT EXISTS [==[${base}_suites.cmake]==] OR
   NOT [==[${base}_suites.cmake]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==])
  execute_process(COMMAND [==[${list_words}]==] RESULT_VARIABLE listed)
  if(NOT listed EQUAL 0)
    message(FATAL_ERROR \"${name}: its test suites could not be listed\")
  endif()
endif()
include([==[${base}_suites.cmake]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()

# The tests of a Windows test program whose names hold "AudioOff", as one CTest run in a copy of
# the Wine prefix with an empty audio driver list (tools/harness/run_apart.py --audio-off): Wine reads the
# driver list from the prefix's registry, which the tests beside them share. It passes only when
# at least one of them ran, none failed and the program ended well.
function(schafkopf_audio_off_tests name)
  add_test(NAME ${name}.AudioOff
    COMMAND python3 ${PROJECT_SOURCE_DIR}/tools/harness/run_apart.py --audio-off
      --wine ${CMAKE_CROSSCOMPILING_EMULATOR}
      --work ${CMAKE_BINARY_DIR}/audio-off/${name}
      -- $<TARGET_FILE:${name}> --gtest_filter=*AudioOff*)
  # Its exit code counts, and so does a filter that found no case.
  set_tests_properties(${name}.AudioOff PROPERTIES TIMEOUT 300
    FAIL_REGULAR_EXPRESSION "\\[  FAILED  \\]|\\[  PASSED  \\] 0 tests")
endfunction()

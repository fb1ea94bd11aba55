enable_testing()
include(GoogleTest)

# The slowest endurance tests take two minutes when all cores are busy.
set(TEST_TIMEOUT 600)
if(WIN32)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/cmake/wine-test ${PROJECT_BINARY_DIR})
endif()

# add_unit_tests(<name> SOURCES <file>... [LIBRARIES <target>...] [TYPE_LIBRARY <name>] [PROPERTIES <name> <value>...])
# Each test of the program runs in a process of its own, under the CTest name <name>.<suite>.<test>.
function(add_unit_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "TYPE_LIBRARY" "SOURCES;LIBRARIES;PROPERTIES")
    add_executable(${name}_tests ${arg_SOURCES})
    if(WIN32)
        target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} test_support checked_heap)
        target_precompile_headers(${name}_tests REUSE_FROM test_support)
    else()
        target_link_libraries(${name}_tests PRIVATE ${arg_LIBRARIES} gmock_main)
    endif()
    if(arg_TYPE_LIBRARY)
        embed_type_library(${name}_tests ${arg_TYPE_LIBRARY})
    endif()
    gtest_discover_tests(${name}_tests
        TEST_PREFIX ${name}. NO_PRETTY_VALUES DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120
        PROPERTIES TIMEOUT ${TEST_TIMEOUT} ${arg_PROPERTIES})
endfunction()

# add_script_test(<file.js>): run by the harness under cscript, against the DLLs of this build.
function(add_script_test script)
    cmake_path(ABSOLUTE_PATH script)
    cmake_path(GET script STEM name)
    add_test(NAME script.${name} COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR}
        cscript //nologo Z:${PROJECT_SOURCE_DIR}/tests/support/harness.js Z:${script})
    # One at a time: Wine's cscript and FileSystemObject cannot read a file that another script has open.
    set_tests_properties(script.${name} PROPERTIES TIMEOUT ${TEST_TIMEOUT} RESOURCE_LOCK script_files)
endfunction()

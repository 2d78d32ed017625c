include(GoogleTest)

# Adds every folder of `parent` that has a CMakeLists.txt.
function(add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# add_layer(<name> [LINKS layers...] [USES libraries...] [EXCEPT regex])
#
# A library of every source in the current folder. Its headers are included as "<folder path under src>/...", through
# an include directory that holds a link to this folder alone: a layer that does not link it cannot include it.
function(add_layer name)
    cmake_parse_arguments(ARG "" "EXCEPT" "LINKS;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()

    file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^(src|tests)/" "" path ${path})
    set(root ${PROJECT_BINARY_DIR}/layers/${name})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${path} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_USES})
endfunction()

# add_tests(LINKS targets... [EXCEPT regex])
#
# The program <folder>_tests of every source in the current folder; ctest labels its tests with the folder's name.
function(add_tests)
    cmake_parse_arguments(ARG "" "EXCEPT" "LINKS" ${ARGN})
    get_filename_component(label ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    add_executable(${label}_tests ${sources})
    target_include_directories(${label}_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${label}_tests PRIVATE ${ARG_LINKS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${label})
endfunction()

# add_benchmarks(LINKS targets...)
#
# The program <folder>_bench of every source in the current folder. The target `benchmarks` builds them all.
add_custom_target(benchmarks)
function(add_benchmarks)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    add_executable(${folder}_bench ${sources})
    set_target_properties(${folder}_bench PROPERTIES EXCLUDE_FROM_ALL ${TW_SANITIZE})
    target_link_libraries(${folder}_bench PRIVATE ${ARG_LINKS} benchmark::benchmark_main)
    add_dependencies(benchmarks ${folder}_bench)
endfunction()

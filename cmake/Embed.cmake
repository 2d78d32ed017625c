# embed_files(<target> <function> FILES files... [DEPENDS targets...])
#
# Puts the files into the target's read-only data and gives it the header "embedded/<function>.h", which declares
#
#     std::string_view tw::embedded::<function>(std::string_view fileName);
#
# The name is the file's own, without its folder; an unknown one throws. The assembler reads the bytes straight from
# the files, so no large source is generated. DEPENDS names the targets that make files of the list.
function(embed_files target function)
    cmake_parse_arguments(ARG "" "" "FILES;DEPENDS" ${ARGN})
    set(index 0)
    foreach(file IN LISTS ARG_FILES)
        get_filename_component(path ${file} ABSOLUTE)
        get_filename_component(name ${file} NAME)
        set(symbol tw_embedded_${function}_${index})
        string(APPEND definitions "EMBED(${symbol}, \"${path}\");\n")
        string(APPEND entries "    {\"${name}\", ${symbol}, ${symbol}_end},\n")
        list(APPEND paths ${path})
        math(EXPR index "${index} + 1")
    endforeach()

    set(root ${CMAKE_CURRENT_BINARY_DIR}/generated)
    set(source ${root}/embedded/${function}.cpp)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.h.in ${root}/embedded/${function}.h @ONLY)
    configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/Embedded.cpp.in ${source} @ONLY)
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths}")

    # A library of its own, so that only this one source waits for generated files.
    add_library(embedded_${function} STATIC ${source})
    target_include_directories(embedded_${function} PUBLIC ${root})
    if(ARG_DEPENDS)
        add_dependencies(embedded_${function} ${ARG_DEPENDS})
    endif()
    target_link_libraries(${target} PRIVATE embedded_${function})
endfunction()

# add_package(<name> <folder> [DEPENDS targets or files...])
#
# Packs the folder into ${PROJECT_BINARY_DIR}/packages/<name>.pak, under the target <name>_pak. With DEPENDS the folder
# is a generated one, for which its manifest stands; without, each of its files is watched.
function(add_package name folder)
    cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
    get_filename_component(folder ${folder} ABSOLUTE)
    if(NOT ARG_DEPENDS)
        file(GLOB_RECURSE ARG_DEPENDS CONFIGURE_DEPENDS ${folder}/*)
    endif()

    set(package ${PROJECT_BINARY_DIR}/packages/${name}.pak)
    add_custom_command(OUTPUT ${package}
                       COMMAND packer ${folder} ${package}
                       DEPENDS packer ${folder}/manifest.xml ${ARG_DEPENDS}
                       COMMENT "Packing ${name}.pak"
                       VERBATIM)
    add_custom_target(${name}_pak ALL DEPENDS ${package})
endfunction()

set(TW_BUILD_REVISION 0 CACHE STRING "The third number of the version, set by whoever makes a release")

# embed_build_info(<target>)
#
# Gives the target the two texts that BuildInfo reads. They say nothing of the building machine or its user. The date is
# that of the build directory's first configuration (or SOURCE_DATE_EPOCH), so that later ones relink nothing.
function(embed_build_info target)
    string(TIMESTAMP stamp "date=%Y-%m-%d;time=%H:%M:%S" UTC)
    set(TW_BUILD_STAMP "${stamp}" CACHE INTERNAL "When this build directory was first configured")
    string(JOIN "\n" info ${TW_BUILD_STAMP} "revision=${TW_BUILD_REVISION}" "user=" "url=")
    set(log "${CMAKE_BUILD_TYPE} build with ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}")

    set(folder ${CMAKE_CURRENT_BINARY_DIR}/generated)
    file(CONFIGURE OUTPUT ${folder}/BuildInfo_Info CONTENT "${info}\n")
    file(CONFIGURE OUTPUT ${folder}/BuildInfo_Log CONTENT "${log}\n")
    embed_files(${target} buildText FILES ${folder}/BuildInfo_Info ${folder}/BuildInfo_Log)
endfunction()

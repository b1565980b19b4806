# tarvik_copy_bundle(<target>): after each build of the executable <target>, lays the library's resource
# bundle out where the library looks for it, <folder of the executable>/Frameworks/TarvikSDK.framework/
# TarvikSDK.bundle. Works the same from add_subdirectory and from find_package.
function(tarvik_copy_bundle target)
  get_property(bundle GLOBAL PROPERTY TARVIK_BUNDLE_SOURCE)
  if(NOT bundle)
    message(FATAL_ERROR "tarvik_copy_bundle: the tarvik package is not loaded")
  endif()
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${bundle}"
            "$<TARGET_FILE_DIR:${target}>/Frameworks/TarvikSDK.framework/TarvikSDK.bundle"
    COMMENT "Laying out TarvikSDK.bundle beside ${target}"
    VERBATIM)
endfunction()

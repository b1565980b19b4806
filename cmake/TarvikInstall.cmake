# What `cmake --install` lays out, and the package config a host finds with find_package(tarvik 1.0). A host
# that builds the library as a subproject gets the same target names and bundle helper, and no install rules
# unless it asks for them.
option(TARVIK_INSTALL "Generate the install rules and the package config" ${PROJECT_IS_TOP_LEVEL})
include(CMakePackageConfigHelpers)

set(TARVIK_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/tarvik)
set(TARVIK_INSTALL_BUNDLEDIR ${CMAKE_INSTALL_DATADIR}/tarvik)

add_library(tarvik::tarvik ALIAS tarvik)
add_library(tarvik::drivers ALIAS tarvik_drivers)
add_library(tarvik::platform ALIAS tarvik_platform)
set_target_properties(tarvik_platform PROPERTIES EXPORT_NAME platform)
set_target_properties(tarvik_drivers PROPERTIES EXPORT_NAME drivers)
# A sanitized static library needs the sanitizer runtimes wherever it is linked.
if(TARVIK_SANITIZE)
  target_link_options(tarvik_platform INTERFACE -fsanitize=address,undefined)
endif()

# The bundle for tarvik_copy_bundle() in this build (add_subdirectory).
set_property(GLOBAL PROPERTY TARVIK_BUNDLE_SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/resources)
include(${CMAKE_CURRENT_LIST_DIR}/TarvikBundle.cmake)

if(NOT TARVIK_INSTALL)
  return()
endif()

install(TARGETS tarvik tarvik_platform tarvik_drivers EXPORT tarvikTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY include/tarvik DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY resources/ DESTINATION ${TARVIK_INSTALL_BUNDLEDIR}/TarvikSDK.bundle)
install(EXPORT tarvikTargets NAMESPACE tarvik:: DESTINATION ${TARVIK_INSTALL_CMAKEDIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/tarvikConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/tarvikConfig.cmake
  INSTALL_DESTINATION ${TARVIK_INSTALL_CMAKEDIR}
  PATH_VARS TARVIK_INSTALL_BUNDLEDIR)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/tarvikConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvikConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/tarvikConfigVersion.cmake
  ${CMAKE_CURRENT_LIST_DIR}/TarvikBundle.cmake
  DESTINATION ${TARVIK_INSTALL_CMAKEDIR})

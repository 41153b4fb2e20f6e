# Everything that `cmake --install` lays down beside the packages themselves.

include(CMakePackageConfigHelpers)

# The bridge looks for the library in the folder of the packages.
install(TARGETS Gatrix2 LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})

set(internal_folders "gatrix2|resources")
set(internal_headers
    "Access|AxonFormulas|EigenDecompose|Extended|Finite|FormRules|Kernels|NeverDestroyed|Registration|Run|SampleOrder")
install(DIRECTORY basic classifiers platform ${PROJECT_BINARY_DIR}/include/
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/zerith
        FILES_MATCHING PATTERN "*.h"
        REGEX "/(${internal_folders})$" EXCLUDE
        REGEX "/(${internal_headers})\\.h$" EXCLUDE)

set(config_folder ${CMAKE_INSTALL_LIBDIR}/cmake/Zerith)
install(EXPORT Zerith NAMESPACE Zerith:: FILE ZerithConfig.cmake DESTINATION ${config_folder})
write_basic_package_version_file(ZerithConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ZerithConfigVersion.cmake DESTINATION ${config_folder})

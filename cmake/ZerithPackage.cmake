# What every target of the project has in common, and how a package is declared.

include(GenerateExportHeader)
include(GNUInstallDirs)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# A fused multiply-add rounds once where the formulas round twice, so results would depend on the processor.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Woverloaded-virtual
                    -Wnon-virtual-dtor -Wold-style-cast)

# A parent project's fast arithmetic would remove the checks for NaN and, through the linker, flush tiny values to zero.
# Taken from a linked target and joined by SHELL:, these options come after, and so override, the parent's.
add_library(ZerithExactArithmetic INTERFACE)
target_compile_options(ZerithExactArithmetic INTERFACE "SHELL:-ffp-contract=off -fno-fast-math")
# Only a later -O takes -Ofast back.
target_link_libraries(ZerithExactArithmetic INTERFACE -fno-fast-math -fno-unsafe-math-optimizations -O3)

function(zerith_limit_exports name map)
  target_link_options(${name} PRIVATE LINKER:--version-script=${map})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${map})
endfunction()

# zerith_add_package(<name> MACRO <export macro> [VERSION <version>] [DEPENDS <package>...] SOURCES <file>...)
#
# Declares the shared library Zerith::<name> for the current folder and generates that folder's Export.h.
function(zerith_add_package name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "MACRO;VERSION" "DEPENDS;SOURCES")
  add_library(${name} SHARED ${arg_SOURCES})
  add_library(Zerith::${name} ALIAS ${name})

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  generate_export_header(${name} EXPORT_MACRO_NAME ${arg_MACRO}
                         EXPORT_FILE_NAME ${PROJECT_BINARY_DIR}/include/${folder}/Export.h)
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
                                            $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/zerith>)
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ZerithExactArithmetic)

  # The packages find each other side by side, in the build tree as when installed. CMake's own build path ends in
  # an empty entry, which would make the loader search the working directory.
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN" BUILD_WITH_INSTALL_RPATH ON)
  if(arg_VERSION)
    set_target_properties(${name} PROPERTIES VERSION ${arg_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  endif()

  zerith_limit_exports(${name} ${PROJECT_SOURCE_DIR}/cmake/Exports.map)
  install(TARGETS ${name} EXPORT Zerith)
endfunction()

# Build helpers shared by every folder.

# ccache, keyed on paths relative to the checkout so that a fresh clone elsewhere hits the cache.
find_program(VN_CCACHE ccache)
if(VN_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VN_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Services.cmake)

# One static library per top-level folder, built from every source of its subfolders.
# A subfolder that needs an outside library adds a file Dependances.cmake beside its sources;
# it is included with VN_CIBLE naming the library, e.g.
#   pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
#   target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::CAIRO)
function(vn_ajouter_bibliotheque nom dossier)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Programme/")
  if(NOT sources)
    add_library(${nom} INTERFACE)
    target_link_libraries(${nom} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${nom} STATIC ${sources})
  target_link_libraries(${nom} PUBLIC ${ARGN} Threads::Threads)
  # Interfaces declared in .services files join the library (cmake/Services.cmake).
  vn_generer_services(${nom} ${dossier})
  file(GLOB_RECURSE deps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/Dependances.cmake)
  set(VN_CIBLE ${nom})
  foreach(d ${deps})
    include(${d})
  endforeach()
endfunction()

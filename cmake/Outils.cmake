# Build helpers shared by every folder.

# ccache, keyed on paths relative to the checkout so that a fresh clone elsewhere hits the cache.
find_program(VN_CCACHE ccache)
if(VN_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${VN_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_C_COMPILER_LAUNCHER})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Services.cmake)

# One static library per subsystem folder, built from every source below it, linking only the
# libraries of the subsystems below it, so that a call that reaches upward fails to link.
#   vn_ajouter_bibliotheque(nom dossier [SEUL] [DEPEND lib...])
# SEUL takes the folder's own sources only, not its subfolders' (the module lists at the top of
# CommunProduits and AdminServeur). A subfolder that needs an outside library adds a file
# Dependances.cmake beside its sources; it is included with VN_CIBLE naming the library, e.g.
#   pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
#   target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::CAIRO)
# Each library is written down in the layer table (couches.txt in the build folder), which
# scripts/verifier-couches.py reads to refuse an include that reaches upward.
set_property(GLOBAL PROPERTY VN_COUCHES "")
function(vn_ajouter_bibliotheque nom dossier)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "SEUL" "" "DEPEND")
  if(ARG_SEUL)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.cpp)
  endif()
  list(FILTER sources EXCLUDE REGEX "/Programme/")
  set(profondeur RECURSIF)
  if(ARG_SEUL)
    set(profondeur SEUL)
  endif()
  string(REPLACE ";" "," liens "${ARG_DEPEND}")
  set_property(GLOBAL APPEND PROPERTY VN_COUCHES "${nom}|${dossier}|${profondeur}|${liens}")
  if(NOT sources)
    add_library(${nom} INTERFACE)
    target_link_libraries(${nom} INTERFACE ${ARG_DEPEND})
    return()
  endif()
  add_library(${nom} STATIC ${sources})
  target_link_libraries(${nom} PUBLIC ${ARG_DEPEND} Threads::Threads)
  # The layer check runs before any library compiles (the target is made by vn_verifier_couches).
  add_dependencies(${nom} vn_verification_couches)
  # Interfaces declared in .services files join the library (cmake/Services.cmake).
  vn_generer_services(${nom} ${dossier} ${profondeur})
  if(ARG_SEUL)
    file(GLOB deps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/Dependances.cmake)
  else()
    file(GLOB_RECURSE deps CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/Dependances.cmake)
  endif()
  set(VN_CIBLE ${nom})
  foreach(d ${deps})
    include(${d})
  endforeach()
endfunction()

# The layer check: every include of the sources, tests, benchmarks and fuzz targets is held
# against the layer table. It runs again whenever a source or header changes, before the
# libraries compile, so that an include reaching upward fails the build.
function(vn_verifier_couches)
  get_property(couches GLOBAL PROPERTY VN_COUCHES)
  string(REPLACE ";" "\n" lignes "${couches}")
  file(WRITE ${CMAKE_BINARY_DIR}/couches.txt.tmp "${lignes}\n")
  file(COPY_FILE ${CMAKE_BINARY_DIR}/couches.txt.tmp ${CMAKE_BINARY_DIR}/couches.txt ONLY_IF_DIFFERENT)
  set(sources)
  foreach(d Plateforme CommunProduits AdminServeur Simulateurs tests bench fuzz)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.h ${CMAKE_SOURCE_DIR}/${d}/*.cpp
         ${CMAKE_SOURCE_DIR}/${d}/*.services)
    list(APPEND sources ${s})
  endforeach()
  add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/couches.verifiees
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/verifier-couches.py
            --racine ${CMAKE_SOURCE_DIR} --couches ${CMAKE_BINARY_DIR}/couches.txt
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/couches.verifiees
    DEPENDS ${sources} ${CMAKE_BINARY_DIR}/couches.txt ${CMAKE_SOURCE_DIR}/scripts/verifier-couches.py
    COMMENT "Layer check of the includes"
    VERBATIM)
  add_custom_target(vn_verification_couches DEPENDS ${CMAKE_BINARY_DIR}/couches.verifiees)
endfunction()

# The library of the layer table whose folder holds the folder rel (the longest such folder).
function(vn_bibliotheque_du_dossier rel resultat)
  get_property(couches GLOBAL PROPERTY VN_COUCHES)
  set(trouvee "")
  set(longueur 0)
  foreach(c ${couches})
    string(REPLACE "|" ";" champs "${c}")
    list(GET champs 0 nom)
    list(GET champs 1 dossier)
    string(LENGTH "${dossier}" l)
    if((rel STREQUAL dossier OR rel MATCHES "^${dossier}/") AND l GREATER longueur)
      set(trouvee ${nom})
      set(longueur ${l})
    endif()
  endforeach()
  if(NOT trouvee)
    message(FATAL_ERROR "No library of the layer table holds ${rel}")
  endif()
  set(${resultat} ${trouvee} PARENT_SCOPE)
endfunction()

# The library and every library below it in the layer table.
function(vn_bibliotheques_sous bibliotheque resultat)
  get_property(couches GLOBAL PROPERTY VN_COUCHES)
  set(faites "")
  set(a_voir ${bibliotheque})
  while(a_voir)
    list(POP_FRONT a_voir b)
    if(b IN_LIST faites)
      continue()
    endif()
    list(APPEND faites ${b})
    foreach(c ${couches})
      string(REPLACE "|" ";" champs "${c}")
      list(GET champs 0 nom)
      if(nom STREQUAL b)
        list(LENGTH champs n)
        if(n GREATER 3)
          list(GET champs 3 liens)
          string(REPLACE "," ";" deps "${liens}")
          list(APPEND a_voir ${deps})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${resultat} ${faites} PARENT_SCOPE)
endfunction()

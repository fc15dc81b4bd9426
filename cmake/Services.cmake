# Interfaces declared once: every Module.services file below a source folder becomes the C++
# module Module.h / Module.cpp (interface, description, proxy, dispatch), written at build time
# by scripts/generer_services.py into ${CMAKE_BINARY_DIR}/genere/<folder>/ and compiled into the
# target. Includes name it like any other module: "CommunProduits/Serialisation/Module.h".
# The record of the methods' numbers beside it (Module.services.numeros) is held against the
# declarations at each generation: a number that moved fails the build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(vn_generer_services cible dossier)
  # SEUL as third argument: the folder's own declarations only, not its subfolders'.
  if("${ARGV2}" STREQUAL "SEUL")
    set(recherche GLOB)
  else()
    set(recherche GLOB_RECURSE)
  endif()
  file(${recherche} declarations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.services)
  if(NOT declarations)
    return()
  endif()
  # A record that appears (the first one of a new file) reconfigures, so that the generation
  # depends on it from then on.
  file(${recherche} releves CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.services.numeros)
  foreach(d ${declarations})
    set(releve)
    if(EXISTS ${d}.numeros)
      set(releve ${d}.numeros)
    endif()
    get_filename_component(module ${d} NAME_WE)
    get_filename_component(rep ${d} DIRECTORY)
    file(RELATIVE_PATH relatif ${CMAKE_SOURCE_DIR} ${rep})
    set(sortie ${CMAKE_BINARY_DIR}/genere/${relatif})
    add_custom_command(
      OUTPUT ${sortie}/${module}.h ${sortie}/${module}.cpp
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/generer_services.py ${d} ${sortie} ${relatif}
      DEPENDS ${d} ${releve} ${CMAKE_SOURCE_DIR}/scripts/generer_services.py
      COMMENT "Services declares ${relatif}/${module}.services"
      VERBATIM)
    target_sources(${cible} PRIVATE ${sortie}/${module}.cpp ${sortie}/${module}.h)
  endforeach()
  target_include_directories(${cible} PUBLIC ${CMAKE_BINARY_DIR}/genere)
endfunction()

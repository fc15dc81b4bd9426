# Interfaces declared once: every Module.services file below a source folder becomes the C++
# module Module.h / Module.cpp (interface, description, proxy, dispatch), written at build time
# by scripts/generer_services.py into ${CMAKE_BINARY_DIR}/genere/<folder>/ and compiled into the
# target. Includes name it like any other module: "CommunProduits/Serialisation/Module.h".
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(vn_generer_services cible dossier)
  # SEUL as third argument: the folder's own declarations only, not its subfolders'.
  if("${ARGV2}" STREQUAL "SEUL")
    file(GLOB declarations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.services)
  else()
    file(GLOB_RECURSE declarations CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dossier}/*.services)
  endif()
  if(NOT declarations)
    return()
  endif()
  foreach(d ${declarations})
    get_filename_component(module ${d} NAME_WE)
    get_filename_component(rep ${d} DIRECTORY)
    file(RELATIVE_PATH relatif ${CMAKE_SOURCE_DIR} ${rep})
    set(sortie ${CMAKE_BINARY_DIR}/genere/${relatif})
    add_custom_command(
      OUTPUT ${sortie}/${module}.h ${sortie}/${module}.cpp
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/generer_services.py ${d} ${sortie} ${relatif}
      DEPENDS ${d} ${CMAKE_SOURCE_DIR}/scripts/generer_services.py
      COMMENT "Services declares ${relatif}/${module}.services"
      VERBATIM)
    target_sources(${cible} PRIVATE ${sortie}/${module}.cpp ${sortie}/${module}.h)
  endforeach()
  target_include_directories(${cible} PUBLIC ${CMAKE_BINARY_DIR}/genere)
endfunction()

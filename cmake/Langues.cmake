# The program's name map and its French translations, made from the VN_RESOURCESTRING
# declarations of the product's sources (scripts/generer-carte-noms.py) whenever one changes:
# - VN_CARTE_NOMS: the name map ("DRC"), which the translation dictionary reads from the
#   program's own resources, so it is made straight into the built resources
#   (Langues/NomsRessources.drc) and installed with them;
# - VN_CHAINES_FRANCAIS: the "CHAINES" of language 1036, which the language module's archive
#   holds as CHAINES/1036.
# Target vn_carte_noms makes both.
set(VN_CARTE_NOMS ${VN_RESSOURCES_CONSTRUITES}/Langues/NomsRessources.drc)
set(VN_CHAINES_FRANCAIS ${CMAKE_BINARY_DIR}/Langues/CHAINES/1036)

set(vn_sources_chaines)
foreach(d Plateforme CommunProduits AdminServeur)
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.h ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  list(APPEND vn_sources_chaines ${s})
endforeach()
# The generator rewrites an output only when its bytes change, so that what is made from it (the
# language module) is not made again for a change elsewhere in a source.
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/Langues/carte-noms.faite
  BYPRODUCTS ${VN_CARTE_NOMS} ${VN_CHAINES_FRANCAIS}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/generer-carte-noms.py
          --racine ${CMAKE_SOURCE_DIR} --carte ${VN_CARTE_NOMS} --chaines ${VN_CHAINES_FRANCAIS}
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/Langues/carte-noms.faite
  DEPENDS ${vn_sources_chaines} ${CMAKE_SOURCE_DIR}/scripts/generer-carte-noms.py
  COMMENT "Name map of the resource strings"
  VERBATIM)
add_custom_target(vn_carte_noms ALL DEPENDS ${CMAKE_BINARY_DIR}/Langues/carte-noms.faite)

install(FILES ${VN_CARTE_NOMS} DESTINATION ${VN_DESTINATION_RESSOURCES}/Langues)

# The data the programs read at run time, in the layout that the build tree and an installed
# prefix share (Plateforme/Systeme/DossierRessources.h finds it): the programs one folder below
# the base (bin/ once installed; tests/, Simulateurs/, bench/, fuzz/ in the build tree), the data
# in <base>/share/brevane/Ressources. Each file of Ressources/ is copied there again when it
# changes; the icon font is made straight into the copy (CommunProduits/Affichage/Dessin).
# The scripts that drew the committed pictures are not data.
set(VN_DESTINATION_PROGRAMMES bin)
set(VN_DESTINATION_RESSOURCES share/brevane/Ressources)
set(VN_RESSOURCES_CONSTRUITES ${CMAKE_BINARY_DIR}/${VN_DESTINATION_RESSOURCES})
file(RELATIVE_PATH VN_RESSOURCES_DEPUIS_PROGRAMME /${VN_DESTINATION_PROGRAMMES} /${VN_DESTINATION_RESSOURCES})

file(GLOB_RECURSE vn_fichiers_ressources CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/Ressources
     ${CMAKE_SOURCE_DIR}/Ressources/*)
list(FILTER vn_fichiers_ressources EXCLUDE REGEX "\\.py$")
set(vn_copies_ressources)
foreach(f ${vn_fichiers_ressources})
  add_custom_command(
    OUTPUT ${VN_RESSOURCES_CONSTRUITES}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/Ressources/${f} ${VN_RESSOURCES_CONSTRUITES}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/Ressources/${f}
    VERBATIM)
  list(APPEND vn_copies_ressources ${VN_RESSOURCES_CONSTRUITES}/${f})
endforeach()
# The platform library, which finds the data, depends on it (Plateforme/Systeme/Dependances.cmake).
add_custom_target(vn_ressources ALL DEPENDS ${vn_copies_ressources})

# The desktop icon goes to the icon theme (AdminServeur/Programme), not among the data.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Ressources/ DESTINATION ${VN_DESTINATION_RESSOURCES}
        PATTERN "*.py" EXCLUDE PATTERN "Bureau" EXCLUDE)

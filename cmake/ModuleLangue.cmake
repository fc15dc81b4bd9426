# The program's language module and its language file (scripts/construire-module-langue.py):
# - VN_MODULE_LANGUE: the module, with the program's version, the French translations that the
#   name map's generator makes (VN_CHAINES_FRANCAIS), the cursors and gauge frames of the pictures
#   and the help sheets; made into the built resources (Langues/adminserveur.vnlng), installed with them;
# - VN_FICHIER_LANGUE: the language file beside the console's program (bin/adminserveur.lng),
#   naming the module from there, which the build tree and an installed prefix share.
# Target vn_module_langue makes both.
set(VN_MODULE_LANGUE ${VN_RESSOURCES_CONSTRUITES}/Langues/adminserveur.vnlng)
set(VN_FICHIER_LANGUE ${CMAKE_BINARY_DIR}/${VN_DESTINATION_PROGRAMMES}/adminserveur.lng)

file(GLOB vn_ressources_module CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Ressources/Images/* ${CMAKE_SOURCE_DIR}/Ressources/FichesAide/*)
add_custom_command(
  OUTPUT ${VN_MODULE_LANGUE}
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/construire-module-langue.py
          --sortie ${VN_MODULE_LANGUE} --version ${PROJECT_VERSION} --chaines 1036=${VN_CHAINES_FRANCAIS}
          --images ${CMAKE_SOURCE_DIR}/Ressources/Images --fiches ${CMAKE_SOURCE_DIR}/Ressources/FichesAide
  DEPENDS ${VN_CHAINES_FRANCAIS} ${vn_ressources_module} ${CMAKE_SOURCE_DIR}/scripts/construire-module-langue.py
  COMMENT "Language module"
  VERBATIM)
file(CONFIGURE OUTPUT ${VN_FICHIER_LANGUE} CONTENT
     "[Module_Principal]\r\nFichier=${VN_RESSOURCES_DEPUIS_PROGRAMME}/Langues/adminserveur.vnlng\r\nLangues=1036\r\nLangueParDefaut=1036\r\n")
add_custom_target(vn_module_langue ALL DEPENDS ${VN_MODULE_LANGUE})
add_dependencies(vn_module_langue vn_carte_noms)

install(FILES ${VN_MODULE_LANGUE} DESTINATION ${VN_DESTINATION_RESSOURCES}/Langues)
install(FILES ${VN_FICHIER_LANGUE} DESTINATION ${VN_DESTINATION_PROGRAMMES})
# Every program that links the languages finds the module built (the library is declared later).
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL add_dependencies vn_langues vn_module_langue)

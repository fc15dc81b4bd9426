# The dictionary reads the program's name map from the built resources: made before the library.
add_dependencies(${VN_CIBLE} vn_carte_noms)

# ICU (Debian's libicu), linked with the program rather than loaded at run time: its common
# library (u_init, the Unicode conversions) and its collation (the collation service and the
# platform's comparisons of texts).
pkg_check_modules(ICU_UC REQUIRED IMPORTED_TARGET icu-uc)
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::ICU_UC PkgConfig::ICU_I18N)
# The way from a program's folder to its data, as cmake/Ressources.cmake lays them out; every
# program links this library, so building one brings the build tree's copy of the data.
add_dependencies(${VN_CIBLE} vn_ressources)
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/DossierRessources.cpp PROPERTIES
  COMPILE_DEFINITIONS VN_RESSOURCES_DEPUIS_PROGRAMME="${VN_RESSOURCES_DEPUIS_PROGRAMME}")

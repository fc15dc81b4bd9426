pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::LIBXML2)

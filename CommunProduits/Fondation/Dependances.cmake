find_package(ZLIB REQUIRED)
target_link_libraries(${VN_CIBLE} PUBLIC ZLIB::ZLIB)
pkg_check_modules(VN_LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBXML2)

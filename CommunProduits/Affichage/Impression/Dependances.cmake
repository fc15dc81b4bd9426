# The PDF exporter's document information and protection (AES-256 encryption, permissions).
pkg_check_modules(VN_LIBQPDF REQUIRED IMPORTED_TARGET libqpdf)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBQPDF)

# The collation of sorted lists and sets of text.
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::ICU_I18N)
# Regular expressions (tags of HTML texts, e-mail addresses).
pkg_check_modules(PCRE2_8 REQUIRED IMPORTED_TARGET libpcre2-8)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::PCRE2_8)
# Checksums (CRC-32) and the XML forms of versions.
find_package(ZLIB REQUIRED)
target_link_libraries(${VN_CIBLE} PUBLIC ZLIB::ZLIB)
pkg_check_modules(VN_LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBXML2)
# JSON documents exchanged with end points (header-only).
find_package(nlohmann_json 3.10 REQUIRED)
target_link_libraries(${VN_CIBLE} PUBLIC nlohmann_json::nlohmann_json)

pkg_check_modules(PCRE2_8 REQUIRED IMPORTED_TARGET libpcre2-8)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::PCRE2_8)

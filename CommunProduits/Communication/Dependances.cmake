# PCRE2 reads the query parameters of web addresses. The library is one for every folder of the
# shared subsystems, so this link serves the URL helpers too.
pkg_check_modules(VN_PCRE2_8 REQUIRED IMPORTED_TARGET libpcre2-8)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_PCRE2_8)

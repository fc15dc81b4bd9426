# ICU's collation (icu-i18n), which the comparisons of texts built on these descriptors use.
pkg_check_modules(ICU_I18N REQUIRED IMPORTED_TARGET icu-i18n)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::ICU_I18N)

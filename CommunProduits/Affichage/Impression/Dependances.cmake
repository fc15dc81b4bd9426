# The PDF exporter's document information and protection (AES-256 encryption, permissions).
pkg_check_modules(VN_LIBQPDF REQUIRED IMPORTED_TARGET libqpdf)
target_link_libraries(${VN_CIBLE} PUBLIC PkgConfig::VN_LIBQPDF)
# libqpdf's headers do not build as C++20 with clang 14 over libstdc++ 12 (a vector of an
# incomplete type): their one user is built as C++17.
set_source_files_properties(${CMAKE_SOURCE_DIR}/CommunProduits/Affichage/Impression/FinalisationPdf.cpp PROPERTIES COMPILE_OPTIONS "-std=c++17")

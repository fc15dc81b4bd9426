# The Glyvo-Font icon font and the C++ list of its glyphs, made at build time from the Material
# Design Icons font with the correspondence table of Ressources/GlyvoFont. The font joins the
# build tree's copy of the data (cmake/Ressources.cmake) and is installed with them.
find_program(VN_PYTHON3_SYSTEME python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
set(VN_POLICE_MDI /usr/share/fonts/truetype/materialdesignicons-webfont/materialdesignicons-webfont.ttf)
set(VN_TABLE_GLYVO ${CMAKE_SOURCE_DIR}/Ressources/GlyvoFont/CorrespondanceGlyphes.tsv)
set(VN_POLICE_GLYVO ${VN_RESSOURCES_CONSTRUITES}/Polices/Glyvo-Font.ttf)
set(VN_GLYPHES_INC ${CMAKE_BINARY_DIR}/genere/GlyvoFontGlyphes.inc)
add_custom_command(
  OUTPUT ${VN_POLICE_GLYVO} ${VN_GLYPHES_INC}
  COMMAND ${VN_PYTHON3_SYSTEME} ${CMAKE_SOURCE_DIR}/scripts/generer-police-glyvo.py
          ${VN_POLICE_MDI} ${VN_TABLE_GLYVO} ${VN_POLICE_GLYVO} ${VN_GLYPHES_INC}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/generer-police-glyvo.py ${VN_TABLE_GLYVO} ${VN_POLICE_MDI}
  COMMENT "Icon font Glyvo-Font"
  VERBATIM)
add_custom_target(vn_police_glyvo DEPENDS ${VN_POLICE_GLYVO} ${VN_GLYPHES_INC})
add_dependencies(${VN_CIBLE} vn_police_glyvo)
target_include_directories(${VN_CIBLE} PUBLIC ${CMAKE_BINARY_DIR}/genere)
install(FILES ${VN_POLICE_GLYVO} DESTINATION ${VN_DESTINATION_RESSOURCES}/Polices)

# The source index of the build tree, which the control-tree inspector reads to open the source
# of a class or module (CommunProduits/Fondation/RechercheUniteProjet.h). Written at configure
# time beside the programs' data (share/brevane/IndexSources.txt) and never installed: an
# installed program has no sources beside it.
#
# One record a line, fields separated by tabs:
#   unite<TAB>module<TAB>file            the module (path without extension) and its source
#                                        file, its header when it has no source
#   interface<TAB>module<TAB>entry       the header's includes, in order
#   implementation<TAB>module<TAB>entry  the source's includes, in order
#   classe<TAB>class<TAB>module          the module whose files declare the class
# An entry is the absolute path of an included file of the tree, or the "//" comment line
# written just above a group of includes, before the group's first include.
set(VN_INDEX_SOURCES ${CMAKE_BINARY_DIR}/share/brevane/IndexSources.txt)

function(vn_includes_index fichier genre module sortie)
  # the includes stand at the top of a file
  file(READ ${fichier} contenu LIMIT 16384)
  string(REGEX MATCHALL "(//[^\n]*\n)?#include \"[^\"]+\"" lignes "${contenu}")
  set(texte "")
  foreach(l IN LISTS lignes)
    if(l MATCHES "^(//[^\n]*)\n")
      string(STRIP "${CMAKE_MATCH_1}" commentaire)
      string(APPEND texte "${genre}\t${module}\t${commentaire}\n")
    endif()
    if(l MATCHES "#include \"([^\"]+)\"" AND EXISTS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
      string(APPEND texte "${genre}\t${module}\t${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  set(${sortie} "${texte}" PARENT_SCOPE)
endfunction()

function(vn_classes_index fichier module sortie)
  file(READ ${fichier} contenu)
  string(REGEX MATCHALL "\n(class|struct) [A-Za-z_][A-Za-z0-9_]*( final)?[ \n]*[:{]" declarations "\n${contenu}")
  set(texte "")
  foreach(d IN LISTS declarations)
    if(d MATCHES "(class|struct) ([A-Za-z_][A-Za-z0-9_]*)")
      string(APPEND texte "classe\t${CMAKE_MATCH_2}\t${module}\n")
    endif()
  endforeach()
  set(${sortie} "${texte}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE vn_sources_index RELATIVE ${CMAKE_SOURCE_DIR}
     ${CMAKE_SOURCE_DIR}/AdminServeur/*.h ${CMAKE_SOURCE_DIR}/AdminServeur/*.cpp
     ${CMAKE_SOURCE_DIR}/CommunProduits/*.h ${CMAKE_SOURCE_DIR}/CommunProduits/*.cpp
     ${CMAKE_SOURCE_DIR}/Plateforme/*.h ${CMAKE_SOURCE_DIR}/Plateforme/*.cpp
     ${CMAKE_SOURCE_DIR}/Simulateurs/*.h ${CMAKE_SOURCE_DIR}/Simulateurs/*.cpp)
set(vn_modules_index "")
foreach(f IN LISTS vn_sources_index)
  string(REGEX REPLACE "\\.(h|cpp)$" "" m "${f}")
  list(APPEND vn_modules_index "${m}")
endforeach()
list(REMOVE_DUPLICATES vn_modules_index)
list(SORT vn_modules_index)

set(vn_texte_index "")
foreach(m IN LISTS vn_modules_index)
  set(h ${CMAKE_SOURCE_DIR}/${m}.h)
  set(c ${CMAKE_SOURCE_DIR}/${m}.cpp)
  if(EXISTS ${c})
    string(APPEND vn_texte_index "unite\t${m}\t${c}\n")
  else()
    string(APPEND vn_texte_index "unite\t${m}\t${h}\n")
  endif()
  if(EXISTS ${h})
    vn_includes_index(${h} interface ${m} t)
    string(APPEND vn_texte_index "${t}")
    vn_classes_index(${h} ${m} t)
    string(APPEND vn_texte_index "${t}")
  endif()
  if(EXISTS ${c})
    vn_includes_index(${c} implementation ${m} t)
    string(APPEND vn_texte_index "${t}")
    vn_classes_index(${c} ${m} t)
    string(APPEND vn_texte_index "${t}")
  endif()
endforeach()
file(WRITE ${VN_INDEX_SOURCES} "${vn_texte_index}")

# A record member or an enumeration value left out of its descriptor fails the build. Compiles
# SOURCE (DeclarationsVerifieesTest.cpp) as it is, which must succeed, then once per case below,
# which must fail with the case's message: the refusal comes from the check and names the type.
#   cmake -DCOMPILATEUR=g++ -DRACINE=<checkout> -DSOURCE=<file> -P RefusCompilation.cmake

# Case (the VN_REFUS_ macro the source tests) | what the compiler must say (a regular expression).
set(LCas
    "CHAMP_OUBLIE|TypeChampOublie: a member of the record is missing from its field list"
    "CHAMP_OUBLIE_NON_COPIABLE|TypeChampNonCopiableOublie: a member of the record is missing from its field list"
    "CHAMP_OUBLIE_DANS_LA_BASE|TypeDeriveIncomplet: a member of the record is missing from its field list"
    "CHAMP_OUBLIE_DANS_LE_DERIVE|TypeDeriveEtendu: a member of the record is missing from its field list"
    "BASE_NON_NOMMEE|TypeDeriveSansBase: the field list names more fields than the record has members"
    "CHAMP_DEUX_FOIS|TypeChampDeuxFois: the field list names more fields than the record has members"
    "NON_AGREGAT|TypeNonAgregat: not an aggregate"
    "COMPTE_A_LA_MAIN_FAUX|TypeCompteFaux: a member of the record is missing from its field list"
    # The enumeration declared by hand as well as by the macro: g++ and clang word it differently.
    "VALEUR_SANS_NOM|(multiple definition|redefinition) of .(enum )?TypeValeurSansNom"
    "NOM_VIDE|TypeNomVide: an empty name in the list")

set(LCommande ${COMPILATEUR} -std=c++20 -fsyntax-only -I${RACINE} ${SOURCE})
set(ENV{LC_ALL} C)

execute_process(COMMAND ${LCommande} RESULT_VARIABLE LResultat ERROR_VARIABLE LSortie)
if(NOT LResultat EQUAL 0)
  message(FATAL_ERROR "The accepted declarations do not compile:\n${LSortie}")
endif()

set(LEchecs "")
foreach(LLigne IN LISTS LCas)
  string(FIND "${LLigne}" "|" LBarre)
  string(SUBSTRING "${LLigne}" 0 ${LBarre} LNom)
  math(EXPR LBarre "${LBarre} + 1")
  string(SUBSTRING "${LLigne}" ${LBarre} -1 LAttendu)
  execute_process(COMMAND ${LCommande} -DVN_REFUS_${LNom} RESULT_VARIABLE LResultat ERROR_VARIABLE LSortie)
  if(LResultat EQUAL 0)
    string(APPEND LEchecs "${LNom}: compiled\n")
  elseif(NOT LSortie MATCHES "${LAttendu}")
    string(APPEND LEchecs "${LNom}: refused without \"${LAttendu}\":\n${LSortie}\n")
  else()
    message(STATUS "${LNom}: refused")
  endif()
endforeach()
if(LEchecs)
  message(FATAL_ERROR "${LEchecs}")
endif()

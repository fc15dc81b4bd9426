/*
 * Describes the set once, as a record whose in-class initialisers serve as the declared defaults,
 * and lets the macros derive descriptors and wrappers from it. The order matters: the descriptors
 * read the resource strings by name, and the two group records are described before the record
 * that encloses them. Code reads GOptionsServeurHalvec directly, while the wrappers reach the same
 * fields through the descriptor.
 */
#pragma once
// The option set "Options Serveur HALVEC": its record, its declared defaults, the process-wide working record
// that every reader uses, and its wrappers (the process-wide one and, where the managed servers
// have the set, the private-copy one).

#include <cstdint>
#include <string>

#include "CommunProduits/Parametres/OptionsParametrables.h"

VN_RESOURCESTRING(OptionsServeurHalvec_RS_NomOptions, "Options Serveur HALVEC");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_debug, "active le mode de debug (accès aux menus + infos détaillées)");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_WebApiServeur_protocolesecurise, "Protocole https");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_WebApiServeur_port, "Port");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_urlstestactives, "Urls tests active");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_url, "Url login");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_urlServiceClientCAS, "Url de service");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_TempsMaxFinGenerationBulletin,
                  "durée maximale (en minutes) attribuée à la génération des bulletins");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_ImportCPROFichierLocal,
                  "debug import cpro : import depuis le fichier local C:\\TestCPRO.xml (Relancer le serveur apres modification)");

struct TypeOptionsServeurHalvec_WebApiServeur
{
  bool protocolesecurise = true;
  uint32_t port = 443;
};
// The prefix and the field name together form the name of the resource string, here
// OptionsServeurHalvec_RS_WebApiServeur_port for port, so a renamed field needs its string renamed
// too.
VN_RECORD(TypeOptionsServeurHalvec_WebApiServeur, VN_OPTION(OptionsServeurHalvec_RS_WebApiServeur_, protocolesecurise),
          VN_OPTION(OptionsServeurHalvec_RS_WebApiServeur_, port));

struct TypeOptionsServeurHalvec_SSOConsoleHebergementJnv
{
  bool urlstestactives = false;
  std::string url;
  std::string urlServiceClientCAS;
};
VN_RECORD(TypeOptionsServeurHalvec_SSOConsoleHebergementJnv, VN_OPTION(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_, urlstestactives),
          VN_OPTION(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_, url),
          VN_OPTION(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_, urlServiceClientCAS));

struct TypeOptionsServeurHalvec
{
  bool debug = false;
  TypeOptionsServeurHalvec_WebApiServeur WebApiServeur;
  TypeOptionsServeurHalvec_SSOConsoleHebergementJnv SSOConsoleHebergementJnv;
  // In minutes: 720 is twelve hours.
  int32_t TempsMaxFinGenerationBulletin = 720;
  bool ImportCPROFichierLocal = false;
};
VN_RECORD_ATTRIBUTS(TypeOptionsServeurHalvec, (std::make_shared<DeclNomOptions>(OptionsServeurHalvec_RS_NomOptions.Texte())),
                    VN_OPTION(OptionsServeurHalvec_RS_, debug), VN_CHAMP(WebApiServeur), VN_CHAMP(SSOConsoleHebergementJnv),
                    VN_OPTION(OptionsServeurHalvec_RS_, TempsMaxFinGenerationBulletin),
                    VN_OPTION(OptionsServeurHalvec_RS_, ImportCPROFichierLocal));

// Both wrapper names are given, so the private-copy class is declared as well. Its copy starts
// zero-filled: port reads 0 there until values are loaded, while its default stays 443.
VN_JEU_OPTIONS(TypeOptionsServeurHalvec, GOptionsServeurHalvec, OptionsServeurHalvecParDefaut, TOptionsWrapperServeurHalvec,
               TOptionsWrapperServeurHalvecAS);

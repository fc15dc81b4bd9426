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
VN_RESOURCESTRING(OptionsServeurHalvec_RS_TempsMaxFinGenerationBulletin, "durée maximale (en minutes) attribuée à la génération des bulletins");
VN_RESOURCESTRING(OptionsServeurHalvec_RS_ImportCPROFichierLocal, "debug import cpro : import depuis le fichier local C:\\TestCPRO.xml (Relancer le serveur apres modification)");

struct TypeOptionsServeurHalvec_WebApiServeur
{
  bool protocolesecurise = true;
  uint32_t port = 443;
};
VN_RECORD(TypeOptionsServeurHalvec_WebApiServeur,
          VN_CHAMP(protocolesecurise, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_WebApiServeur_protocolesecurise.Texte())),
          VN_CHAMP(port, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_WebApiServeur_port.Texte())));

struct TypeOptionsServeurHalvec_SSOConsoleHebergementJnv
{
  bool urlstestactives = false;
  std::string url;
  std::string urlServiceClientCAS;
};
VN_RECORD(TypeOptionsServeurHalvec_SSOConsoleHebergementJnv,
          VN_CHAMP(urlstestactives, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_urlstestactives.Texte())),
          VN_CHAMP(url, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_url.Texte())),
          VN_CHAMP(urlServiceClientCAS, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_SSOConsoleHebergementJnv_urlServiceClientCAS.Texte())));

struct TypeOptionsServeurHalvec
{
  bool debug = false;
  TypeOptionsServeurHalvec_WebApiServeur WebApiServeur;
  TypeOptionsServeurHalvec_SSOConsoleHebergementJnv SSOConsoleHebergementJnv;
  int32_t TempsMaxFinGenerationBulletin = 720;
  bool ImportCPROFichierLocal = false;
};
VN_RECORD_ATTRIBUTS(TypeOptionsServeurHalvec, (std::make_shared<DeclNomOptions>(OptionsServeurHalvec_RS_NomOptions.Texte())),
                    VN_CHAMP(debug, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_debug.Texte())),
                    VN_CHAMP(WebApiServeur),
                    VN_CHAMP(SSOConsoleHebergementJnv),
                    VN_CHAMP(TempsMaxFinGenerationBulletin, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_TempsMaxFinGenerationBulletin.Texte())),
                    VN_CHAMP(ImportCPROFichierLocal, std::make_shared<DeclOption>(OptionsServeurHalvec_RS_ImportCPROFichierLocal.Texte())));

// The declared defaults (constant) and the working record, set to them at start-up and then
// overridden by the set's override file; read directly by any code of the main thread.
extern const TypeOptionsServeurHalvec OptionsServeurHalvecParDefaut;
extern TypeOptionsServeurHalvec GOptionsServeurHalvec;

class TOptionsWrapperServeurHalvec : public TOptionsWrapperRTTI<TypeOptionsServeurHalvec>
{
  VN_CLASSE(TOptionsWrapperServeurHalvec, TOptionsWrapperRTTI<TypeOptionsServeurHalvec>)
public:
  TOptionsWrapperServeurHalvec() { Initialiser(&GOptionsServeurHalvec, OptionsServeurHalvecParDefaut); }
};

// Binds a copy of its own, zero-filled until a managed server's values are read into it.
class TOptionsWrapperServeurHalvecAS : public TOptionsWrapperRTTI<TypeOptionsServeurHalvec>
{
  VN_CLASSE(TOptionsWrapperServeurHalvecAS, TOptionsWrapperRTTI<TypeOptionsServeurHalvec>)
public:
  TOptionsWrapperServeurHalvecAS()
  {
    Initialiser(&FCopie, OptionsServeurHalvecParDefaut);
    MettreRecordAZero();
  }
  const TypeOptionsServeurHalvec& Copie() const { return FCopie; }

private:
  TypeOptionsServeurHalvec FCopie;
};

// Module start-up: the working record takes the declared defaults; shut-down releases its texts.
void InitialiserOptionsServeurHalvec();
void FinaliserOptionsServeurHalvec();

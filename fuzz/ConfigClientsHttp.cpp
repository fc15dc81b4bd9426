// The HTTP clients' settings ("ConfigClientsHttp.xcfg", shared by every program of the machine)
// and the user's proxy credentials are read from files that others may have written. First byte
// modulo 3: 0, the rest is the settings document, which written out reads again to the same
// document; 1, the rest is the deciphered text of the credentials file, whose credentials go
// through the enciphered file and come back the same; 2, the rest is the credentials file itself,
// which never yields a credential without the user's key.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/ModulesCommunProduits.h"
#include "fuzz/DossierFuzz.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Securite/ConfigClientsHttp.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Modules.h"

namespace
{
struct TBanc
{
  // The key, made once.
  TBanc() { TypeConfigClientsHttp().EcrireInfoAuthUtilisateur(Fichier, Cle); }
  TModulesDemarres Modules{ModulesPlateformeEtCommunProduits()};
  TDossierFuzz Dossier{"fuzz-config-clients-http"};
  const std::string Fichier = Dossier.Fichier("InfoAuthProxies.bin"), Cle = Dossier.Fichier("CleUtilisateur.bin");
};

std::string Texte(const TypeConfigClientsHttp& AConfig)
{
  TDocumentXml LDoc = TXMLUtils::NouveauDocumentAvecRacine("ROOT");
  AConfig.EcrireXml(LDoc.Racine());
  return TXMLUtils::DocumentEnChaine(LDoc.Get(), false);
}

bool MemesInfoAuth(const TypeConfigClientsHttp& A, const TypeConfigClientsHttp& B)
{
  if (A.FTabProxiesAvecInfoAuth != B.FTabProxiesAvecInfoAuth || A.FTabInfoAuth.size() != B.FTabInfoAuth.size())
    return false;
  for (size_t i = 0; i < A.FTabInfoAuth.size(); ++i)
    if (A.FTabInfoAuth[i].Schema != B.FTabInfoAuth[i].Schema ||
        A.FTabInfoAuth[i].Identifiant.ValeurHexa() != B.FTabInfoAuth[i].Identifiant.ValeurHexa() ||
        A.FTabInfoAuth[i].MotDePasse.ValeurHexa() != B.FTabInfoAuth[i].MotDePasse.ValeurHexa())
      return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  static TBanc LBanc;
  if (ATaille < 1)
    return 0;
  const std::string LOctets(reinterpret_cast<const char*>(AData) + 1, ATaille - 1);
  switch (AData[0] % 3) {
    case 0: {
      TResultatLecture<TDocumentXml> LLu = EssayerLireXml(LOctets.data(), LOctets.size());
      if (!LLu)
        return 0;
      TypeConfigClientsHttp LConfig;
      LConfig.LireXml(LLu.Valeur().Racine());
      const std::string LTexte = Texte(LConfig);
      TypeConfigClientsHttp LRelue;
      LRelue.LireXml(LireXmlTexte(LTexte).Racine());
      if (Texte(LRelue) != LTexte)
        std::abort();
      // Credentials of an older shared file are taken over, never written back there.
      if (LTexte.find("<InfoAuthProxy ") != std::string::npos || !LRelue.FTabInfoAuth.empty())
        std::abort();
      break;
    }
    case 1: {
      TypeConfigClientsHttp LConfig;
      try {
        LConfig.LireInfoAuthClair(LOctets);
      } catch (const std::exception&) {
        if (!LConfig.FTabInfoAuth.empty())
          std::abort();
        return 0;
      }
      LConfig.EcrireInfoAuthUtilisateur(LBanc.Fichier, LBanc.Cle);
      TypeConfigClientsHttp LRelue;
      LRelue.LireInfoAuthUtilisateur(LBanc.Fichier, LBanc.Cle);
      if (!MemesInfoAuth(LConfig, LRelue))
        std::abort();
      break;
    }
    default: {
      EcrireFichierAtomique(LBanc.Fichier, std::string_view(LOctets), 0600);
      TypeConfigClientsHttp LConfig;
      LConfig.LireInfoAuthUtilisateur(LBanc.Fichier, LBanc.Cle);
      if (!LConfig.FTabInfoAuth.empty())
        std::abort();
      break;
    }
  }
  return 0;
}

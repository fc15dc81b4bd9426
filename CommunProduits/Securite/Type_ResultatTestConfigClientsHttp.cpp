#include "CommunProduits/Securite/Type_ResultatTestConfigClientsHttp.h"

#include "Plateforme/Systeme/Unicode.h"

TypeResultatTestConfigClientsHttp TypeResultatTestConfigClientsHttp::Dupliquer() const
{
  // Strings copy their characters: the copy shares nothing with the original.
  return *this;
}

TypeTabResultatsTestsConfigClientsHttp DupliquerTabResultatsTests(const TypeTabResultatsTestsConfigClientsHttp& AResultats)
{
  TypeTabResultatsTestsConfigClientsHttp LCopie;
  LCopie.reserve(AResultats.size());
  for (const TypeResultatTestConfigClientsHttp& LResultat : AResultats)
    LCopie.push_back(LResultat.Dupliquer());
  return LCopie;
}

void LibellesEtatsTestsConfigClientsHttp(TypeTabStrEtatsTestsConfigClientsHttp& ALibelles)
{
  ALibelles[etcErreurComm] = Type_ResultatTestConfigClientsHttp_RS_ErreurComm.Texte();
  ALibelles[etcAuthProxyNecessaire] = Type_ResultatTestConfigClientsHttp_RS_AuthProxyNecessaire.Texte();
  ALibelles[etcErreurServeur] = Type_ResultatTestConfigClientsHttp_RS_ErreurServeur.Texte();
  ALibelles[etcSucces] = Type_ResultatTestConfigClientsHttp_RS_Succes.Texte();
}

bool TryGetResultatDeUrlTest(const TypeTabResultatsTestsConfigClientsHttp& AResultats, std::string_view AUrl,
                             TypeResultatTestConfigClientsHttp& AResultat)
{
  std::string LUrl = MajusculesInvariantes(AUrl);
  for (const TypeResultatTestConfigClientsHttp& LResultat : AResultats)
    if (MajusculesInvariantes(LResultat.UrlTest) == LUrl) {
      AResultat = LResultat;
      return true;
    }
  AResultat = {};
  return false;
}

bool ContientEchec(const TypeTabResultatsTestsConfigClientsHttp& AResultats)
{
  for (const TypeResultatTestConfigClientsHttp& LResultat : AResultats)
    if (LResultat.Etat == etcErreurComm || LResultat.Etat == etcAuthProxyNecessaire)
      return true;
  return false;
}

bool ContientAccesHttpsReussi(const TypeTabResultatsTestsConfigClientsHttp& AResultats)
{
  for (const TypeResultatTestConfigClientsHttp& LResultat : AResultats)
    if ((LResultat.Etat == etcErreurServeur || LResultat.Etat == etcSucces) &&
        MajusculesInvariantes(LResultat.UrlTest.substr(0, 8)) == "HTTPS://")
      return true;
  return false;
}

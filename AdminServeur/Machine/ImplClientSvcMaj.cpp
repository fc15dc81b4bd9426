/*
 * Holds the part of the update client that needs no windows: it works out the version to aim for,
 * turns the service's journal text into XML, and routes a search to one of the two decisions that
 * the derived classes supply.
 */
#include "AdminServeur/Machine/ImplClientSvcMaj.h"

#include "CommunProduits/Parametres/InformationApplication.h"
#include "Plateforme/Systeme/Exception.h"

TypeVersion VersionAInstaller(IClientBasNiveauSvcMaj& AClientBasNiveau, const TypeVersion& AVersion, bool AAutomatique)
{
  TypeVersion LResultat;
  if (EstDeQuatriemeNumeroEleve(AVersion))
    LResultat = AVersion;
  else {
    const TypeVersion LBase(AVersion, 3, true);
    const TypeVersion LDerniere = AClientBasNiveau.ChercherDerniereVersion(!AAutomatique);
    LResultat = TypeVersion(LDerniere, 3, true) == LBase ? LDerniere : LBase;
  }
  AClientBasNiveau.SetMeilleureVersion(LResultat);
  return LResultat;
}

TClientSvcMaj::TClientSvcMaj(const IPtr<IClientBasNiveauSvcMaj>& AClientBasNiveau) : FClientBasNiveau(AClientBasNiveau) {}

bool TClientSvcMaj::RechercherMaj()
{
  // Both branches pass AAutomatique as false, so a search counts as asked by the user.
  if (GetParam().OptionsMaj.Contient(osmDerniereVersion))
    return InstallerDerniereVersion(false);
  return InstallerVersion(FClientBasNiveau->GetMeilleureVersion(), true, false);
}

TDocumentXml TClientSvcMaj::GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal)
{
  // No text: the service has no such page, and the reading of older pages stops there.
  const std::string LTexte = FClientBasNiveau->GetJournal(ACategories, AIndiceJournal);
  return LTexte.empty() ? TDocumentXml() : LireXmlTexte(LTexte);
}

TDocumentXml TClientSvcMaj::GetDocumentExtraction(const TypeDescripteurArticle&)
{
  throw Exception(ClientSvcMaj_RS_ExtractionNonImplementee.Texte());
}

TypeVersion TClientSvcMaj::VersionCourante() const
{
  // Without application information the result is a default version, not an error.
  const IPtr<IInformationApplication> LInformation = FClientBasNiveau->GetInformationApplication();
  return LInformation ? LInformation->GetVersion() : TypeVersion();
}

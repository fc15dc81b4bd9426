#include "AdminServeur/Machine/ApplicationInstallationAdmin.h"

#include "AdminServeur/Machine/I_FabriquesModesMachine.h"
#include "AdminServeur/Serveurs/ListeServeursAdministresADistance.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"

void CrochetInstallationAdmin(TypeGenreInstallation AGenre, const IPtr<IInformationApplication>& AInformation,
                              const IPtr<IDossierSpecial>& ADossierSpecial)
{
  if (AGenre != GI_Standard)
    return;
  IPtr<IPersistanceParametresApplicatifPartages> LParametres = TPersistanceParametresApplicatif::CreateExe(AInformation, ADossierSpecial);
  IPtr<TListeServeursAdministresADistance> LListe(
    Creer<TListeServeursAdministresADistance>(IPtr<IPersistanceParametresApplicatif>(LParametres), nullptr, std::vector<uint16_t>{}));
  LListe->SetActive(true);
}

void TApplicationInstallationAdmin::ApresInstallation(const IPtr<IDossierSpecial>& ADossierSpecial,
                                                      const IPtr<IInformationApplication>& AInformation, TypeGenreInstallation AGenre)
{
  TApplicationInstallation::ApresInstallation(ADossierSpecial, AInformation, AGenre);
  CrochetInstallationAdmin(AGenre, AInformation, ADossierSpecial);
}

namespace
{
class TFabriqueApplicationInstallation : public TObjetInterfacable, public IFabriqueApplicationInstallation
{
  VN_CLASSE(TFabriqueApplicationInstallation, TObjetInterfacable, IFabriqueApplicationInstallation)
public:
  TApplicationVarne* CreerApplicationInstallation(const IPtr<IInformationApplication>& AInformation) override
  {
    return Creer<TApplicationInstallationAdmin>(AInformation);
  }
};
}  // namespace

void DeclarerApplicationInstallationAdmin()
{
  TSingletonDictionnaireExtensions::AjouterExtensions(
    {IFabriqueApplicationInstallation::IID},
    IPtr<IInterface>(static_cast<IFabriqueApplicationInstallation*>(Creer<TFabriqueApplicationInstallation>())));
}

void RetirerApplicationInstallationAdmin() { TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueApplicationInstallation::IID); }

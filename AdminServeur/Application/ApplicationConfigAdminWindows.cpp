#include "AdminServeur/Application/ApplicationConfigAdminWindows.h"

#include <filesystem>

#include "AdminServeur/Application/GestionSkin.h"
#include "CommunProduits/Affichage/Controles/GestionMessageSimpleSkin.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionSkin.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/PersistanceParametresApplicatif.h"

TypeFabriquesConfigAdminWindows& FabriquesConfigAdminWindows()
{
  static TypeFabriquesConfigAdminWindows GFabriques;
  return GFabriques;
}

TApplicationConfigAdminWindows::TApplicationConfigAdminWindows(const IPtr<IInformationApplication>& AInformation,
                                                               const std::string& AParametre)
    : TApplicationVarneVcl(AInformation, nullptr, false), FParamStr(AParametre)
{}

IPtr<IGestionMessageSimple> TApplicationConfigAdminWindows::CreerGestionMessages()
{
  return IPtr<IGestionMessageSimple>(Creer<TGestionMessageSimpleSkin>(true));
}

std::string TApplicationConfigAdminWindows::NomExecutable()
{
  return std::filesystem::path(TLigneDeCommande::ParamStr(0)).filename().string();
}

void TApplicationConfigAdminWindows::Initialiser()
{
  TApplicationVarneVcl::Initialiser();
  // The icon font joins here when the program carries it as a resource.
  IPtr<IAttente> LAttente = GetExtension<IAttente>(true);
  IPtr<IDossierSpecial> LDossiers = GetExtension<IDossierSpecial>(true);
  IPtr<IInformationApplication> LInformation = GetExtension<IInformationApplication>(true);

  // No events registry at this level: the colour set does not change while the form shows.
  AjouterExtension(IGestionSkin::IID, IPtr<IGestionSkin>(Creer<TGestionSkin>(nullptr, GOptionsLibrairies.GestionThemesVCL)));
  AjouterExtension(IPileGestionMessageSimple::IID,
                   IPtr<IPileGestionMessageSimple>(Creer<TPileGestionMessageSimple>(CreerGestionMessages())));
  AjouterExtension(IGestionCacheImages::IID, IPtr<IGestionCacheImages>(Creer<TGestionCacheImages>()));
  if (const auto& LSessions = FabriquesConfigAdminWindows().Sessions)
    AjouterExtension(ISessionsClientsHttp::IID, LSessions(LInformation, LDossiers));

  DecoderParametre();
  if (FParam.SignalementSvcMiseAJour)
    CreerClientSvcMaj(LInformation, LDossiers, LAttente);
}

void TApplicationConfigAdminWindows::DecoderParametre()
{
  if (!FParamStr.empty()) {
    FParam = TypeParamConfigAdminWindows::DepuisTexte(FParamStr);
    return;
  }
  FParam = TypeParamConfigAdminWindows{};
  FParam.Affichages = {cawServeurHttp, cawServices};
  FParam.Titre = NomExecutable();
}

void TApplicationConfigAdminWindows::CreerClientSvcMaj(const IPtr<IInformationApplication>& AInformation,
                                                       const IPtr<IDossierSpecial>& ADossiers, const IPtr<IAttente>& AAttente)
{
  const auto& LFabrique = FabriquesConfigAdminWindows().ClientSvcMaj;
  if (!LFabrique)
    return;
  if (AInformation && ADossiers)
    FPersistance = IPtr<IPersistanceParametresApplicatif>(
      TPersistanceParametresApplicatif::CreateConfig(AInformation, ADossiers, NDS_AppliVersionnee).get());
  AjouterExtension(IClientSvcMaj::IID, LFabrique(AInformation, AAttente, FPersistance, GetExtension<ISessionsClientsHttp>(true)));
}

void TApplicationConfigAdminWindows::CreerFenetres()
{
  TApplicationVarneVcl::CreerFenetres();
  IPtr<IAttente> LAttente = GetExtension<IAttente>(true);
  IPtr<ISessionsClientsHttp> LSessions = GetExtension<ISessionsClientsHttp>(true);
  if (FParam.SignalementSvcMiseAJour)
    if (IPtr<IClientSvcMaj> LClient = GetExtension<IClientSvcMaj>(true))
      LClient->Demarrer();
  bool LAccepte = false;
  if (const auto& LFabrique = FabriquesConfigAdminWindows().Fiche) {
    FFicheConfig = LFabrique(*this);
    if (auto* LFiche = dynamic_cast<IFicheConfigAdminWindows*>(FFicheConfig))
      LAccepte = LFiche->Demarrer(FParam, LSessions, LAttente);
  }
  if (LAccepte)
    return;
  // The form has said why; nothing is shown and the loop ends at once.
  Application->SetShowMainForm(false);
  Application->ProcessMessages();
  Application->Terminate();
}

void TApplicationConfigAdminWindows::ApresBouclePrincipale()
{
  if (FParam.SignalementSvcMiseAJour)
    if (IPtr<IClientSvcMaj> LClient = GetExtension<IClientSvcMaj>(true))
      LClient->Arreter();
  if (FFicheConfig) {
    TCustomForm* LFiche = FFicheConfig;
    FFicheConfig = nullptr;
    LFiche->Free();
  }
  TApplicationVarneVcl::ApresBouclePrincipale();
}

void TApplicationConfigAdminWindows::Finaliser()
{
  SupprimerExtension(IClientSvcMaj::IID);
  FPersistance = nullptr;
  SupprimerExtension(ISessionsClientsHttp::IID);
  SupprimerExtension(IGestionCacheImages::IID);
  SupprimerExtension(IPileGestionMessageSimple::IID);
  SupprimerExtension(IGestionSkin::IID);
  // A form still here belongs to the platform's application, which frees its forms below.
  FFicheConfig = nullptr;
  TApplicationVarneVcl::Finaliser();
}

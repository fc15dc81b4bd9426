#include "AdminServeur/Machine/DialogueTestAccesInternet.h"

#include <algorithm>
#include <filesystem>

#include "AdminServeur/Application/I_ServicesMenuConfiguration.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/HTML/VnHTMLViewer.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Securite/SessionsClientsHttp.h"
#include "Plateforme/Systeme/DossiersSysteme.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
constexpr int LargeurVue = 550;
constexpr int HauteurVue = 400;

bool EstAdresseSecurisee(const std::string& AUrl) { return MajusculesInvariantes(AUrl).rfind("HTTPS://", 0) == 0; }

TypeTabResultatsTestsConfigClientsHttp TesterSousProgression(IConfigClientsHttp& AConfig, const IPtr<IAttente>& AAttente)
{
  IPtr<IProgression> LProgression = CreerProgressionPatience({}, DialogueTestAccesInternet_RS_Verification.Texte());
  LProgression->Afficher();
  try {
    TypeTabResultatsTestsConfigClientsHttp LResultats = AConfig.TesterConfig(AAttente);
    LProgression->Masquer();
    return LResultats;
  } catch (...) {
    LProgression->Masquer();
    throw;
  }
}

// True when the user closed the box through its link.
bool AfficherProblemeInternet(TComponent* AProprietaire, const std::string& ANomApplication)
{
  const std::string LExecutable = std::filesystem::path(CheminProgrammeCourant()).filename().string();
  TObjetPossede<TVnHTMLViewer> LVue(CreerVueProblemeInternet(nullptr, TexteProblemeInternet(ANomApplication, LExecutable)));
  TObjetPossede<TVnInformationProblemeInternet> LBoite(Creer<TVnInformationProblemeInternet>(AProprietaire, LVue.get()));
  bool LParLien = false;
  try {
    LBoite->Afficher(true);
    LParLien = LBoite->FermeeParLien();
  } catch (...) {
    LVue->SetParent(nullptr);
    throw;
  }
  // The box frees its children: the viewer is ours.
  LVue->SetParent(nullptr);
  LBoite.reset();
  return LParLien;
}
}  // namespace

bool AccesInternetEtabli(const TypeTabResultatsTestsConfigClientsHttp& AResultats)
{
  return std::any_of(AResultats.begin(), AResultats.end(), [](const TypeResultatTestConfigClientsHttp& R) {
    return (R.Etat == etcErreurServeur || R.Etat == etcSucces) && EstAdresseSecurisee(R.UrlTest);
  });
}

bool AccesInternetRetabli(const TypeTabResultatsTestsConfigClientsHttp& AResultats)
{
  return std::none_of(AResultats.begin(), AResultats.end(), [](const TypeResultatTestConfigClientsHttp& R) {
    return R.Etat == etcErreurComm || R.Etat == etcAuthProxyNecessaire;
  });
}

std::string TexteProblemeInternet(const std::string& ANomApplication, const std::string& ANomExecutable)
{
  return Format(Type_ResultatTestConfigClientsHttp_RS_AVerifier_S.Texte(),
                {EchapperXml(ANomApplication, false), EchapperXml(ANomExecutable, false)});
}

TVnHTMLViewer* CreerVueProblemeInternet(TComponent* AOwner, const std::string& AHtml)
{
  auto* LVue = Creer<TVnHTMLViewer>(AOwner);
  LVue->SetName("VueProblemeInternet");
  LVue->SetBounds(0, 0, LargeurVue, HauteurVue);
  (void)LVue->ChargerHTML(AHtml);
  return LVue;
}

TVnInformationProblemeInternet::TVnInformationProblemeInternet(TComponent* AOwner, TVnHTMLViewer* AVue)
    : TVnInformation(AOwner, AVue), FVue(AVue)
{
  FVue->OnBeforeBrowse = TVnHTMLViewerBeforeBrowse(this, &TVnInformationProblemeInternet::VueAvantNavigation);
}

void TVnInformationProblemeInternet::VueAvantNavigation(TVnCustomHTMLViewer*, THtmlContent* AHC, bool& AExecuter)
{
  AExecuter = false;
  if (AHC)
    SurLien(AHC->URL());
}

void TVnInformationProblemeInternet::SurLien(const std::string& AAdresse)
{
  if (AAdresse != CLienConfigurationHttp)
    return;
  FFermeeParLien = true;
  Close();
}

bool VerifierAccesInternet(const IPtr<ISessionsClientsHttp>& ASessions, const IPtr<IAttente>& AAttente, bool ADireSucces,
                           const IPtr<IRappelAccesInternet>& ARappel)
{
  try {
    TCustomForm* LProprietaire = FichePremierPlan(nullptr);
    IPtr<IConfigClientsHttp> LConfig;
    if (!Supports<IConfigClientsHttp>(ASessions, LConfig))
      throw Exception(DialogueTestAccesInternet_RS_SessionsSansConfig.Texte());
    const std::string LNom = NomApplicationMessages();
    bool LAcces = AccesInternetEtabli(TesterSousProgression(*LConfig, AAttente));
    if (LAcces) {
      if (ADireSucces)
        (void)AfficherAvertissement(Format(Type_ResultatTestConfigClientsHttp_RS_AccesAInternet_S.Texte(), {LNom}));
    } else if (AfficherProblemeInternet(LProprietaire, LNom)) {
      IPtr<ISessionsClientsHttpAppGraphique> LGraphique;
      if (Supports<ISessionsClientsHttpAppGraphique>(ASessions, LGraphique))
        LGraphique->ConfigurerClientsHttp(LProprietaire, AAttente, true);
      LAcces = AccesInternetRetabli(TesterSousProgression(*LConfig, AAttente));
    }
    if (LAcces && ARappel)
      ARappel->SurAccesInternet();
    return LAcces;
  } catch (const std::exception& E) {
    (void)AfficherInformation(E.what(), "");
    return false;
  }
}

#include "AdminServeur/Serveurs/ImplGestionServeursAdministres.h"

#include <chrono>

#include "AdminServeur/Serveurs/GestionSignalementServeursAdministrables.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Fondation/UtilitairesWinsock.h"
#include "CommunProduits/Fondation/FichierTrace.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Serialisation/AttenteBloquante.h"
#include "CommunProduits/Serialisation/I_Progression.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// The resolver's hints the console has always used for its servers: passive, any family, stream.
constexpr int DrapeauxResolution = AI_PASSIVE;

std::string AvecSeparateurFinal(std::string AChemin)
{
  if (AChemin.empty() || AChemin.back() != '/')
    AChemin += '/';
  return AChemin;
}

std::string DossierDe(const std::string& AChemin)
{
  size_t LBarre = AChemin.rfind('/');
  return LBarre == std::string::npos ? std::string() : AChemin.substr(0, LBarre + 1);
}

// Paths of this platform are compared as they are: two folders differing by letter case are two
// folders.
size_t LongueurDossierCommun(const std::string& A, const std::string& B)
{
  const std::string LA = AvecSeparateurFinal(A);
  const std::string LB = AvecSeparateurFinal(B);
  size_t n = 0;
  while (n < LA.size() && n < LB.size() && LA[n] == LB[n])
    ++n;
  size_t LBarre = LA.substr(0, n).rfind('/');
  return LBarre == std::string::npos ? 0 : LBarre + 1;
}

IPtr<IGestionServeurAdministre> CommeInterface(TGestionServeurAdministre* AServeur)
{
  return IPtr<IGestionServeurAdministre>(static_cast<IGestionServeurAdministre*>(AServeur));
}

bool Confirmer(const std::string& ATexte) { return DemanderConfirmation(ATexte, "") == CResultatModalOui; }
}  // namespace

std::string ChoisirExecutablePlusProche(const std::string& ACheminConsole, const std::vector<std::string>& ACandidats)
{
  const std::string LDossierConsole = DossierDe(ACheminConsole);
  std::string LChoisi;
  size_t LMeilleure = 0;
  for (const std::string& C : ACandidats) {
    const size_t LLongueur = LongueurDossierCommun(LDossierConsole, DossierDe(C));
    if (LLongueur > LMeilleure) {
      LMeilleure = LLongueur;
      LChoisi = C;
    }
  }
  return LChoisi;
}

IPtr<IFabriqueConnecteursServicesCommunication>
TFabriquesConnecteursServeursAdministres::CreerFabriqueSocket(const sockaddr_storage& AAdresse)
{
  return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsSockets>(AAdresse));
}

IPtr<IFabriqueConnecteursServicesCommunication>
TFabriquesConnecteursServeursAdministres::CreerFabriqueTubeNomme(const std::string& ANomTube)
{
  return IPtr<IFabriqueConnecteursServicesCommunication>(Creer<TFabriqueConnecteursClientsTubesNommes>(ANomTube));
}

TGestionServeursAdministres::TGestionServeursAdministres(TypeParametresGestionServeursAdministres AParametres)
    : FParametres(std::move(AParametres)),
      FAbonnes(Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneGestionServeursAdministres>(), geiPoursuivre))
{
  if (!FParametres.Fabriques)
    FParametres.Fabriques = Creer<TFabriquesConnecteursServeursAdministres>();
  if (!FParametres.AdministrationADistance.Active_MonoServeur && !ListeADistanceActive()) {
    FPersistance = std::make_unique<TPersistanceInfosServeursAdministres>(FParametres.InformationApplication, FParametres.DossierSpecial,
                                                                          FParametres.InformationApplication->GetCodeGenre());
    // Without a base there are no pipe names to serve.
    if (!FParametres.BaseTubesSignalement.empty())
      FSignalement = Creer<TGestionSignalementServeursAdministrables>(
        this, FParametres.TraitementsDifferes, FParametres.BaseTubesSignalement, FParametres.Attente, FParametres.DescripteurIdentite);
  }
  if (FParametres.ListeServeursADistance) {
    FAbonneListe = Creer<TAbonneListeServeursAdministresADistance>(this);
    FParametres.ListeServeursADistance->GetInvocateurAbonnes()->Abonner(IPtr<IInterface>(FAbonneListe.get()), false);
  }
}

TGestionServeursAdministres::~TGestionServeursAdministres() { Finaliser(); }

bool TGestionServeursAdministres::ListeADistanceActive() const
{
  return FParametres.ListeServeursADistance && FParametres.ListeServeursADistance->EstActive();
}

IAbonneGestionServeursAdministres* TGestionServeursAdministres::Abonnes()
{
  return static_cast<IAbonneGestionServeursAdministres*>(FAbonnes->GetInvocateurMultiple().get());
}

std::vector<TGestionServeurAdministreSignale*> TGestionServeursAdministres::GetServeurs()
{
  std::vector<TGestionServeurAdministreSignale*> LServeurs;
  for (const auto& [LCle, LServeur] : FServeurs)
    LServeurs.push_back(LServeur.get());
  return LServeurs;
}

TGestionServeurAdministre* TGestionServeursAdministres::GetServeur(const std::string& AIdentifiant)
{
  auto it = FServeurs.find(AIdentifiant);
  return it != FServeurs.end() ? it->second.get() : nullptr;
}

TypeEtatServeurAdministre TGestionServeursAdministres::GetEtatServeur(const std::string& AIdentifiant)
{
  auto it = FServeurs.find(AIdentifiant);
  return it != FServeurs.end() ? it->second->GetEtat() : TypeEtatServeurAdministre();
}

void TGestionServeursAdministres::Initialiser(TEntiteAdministrable* AEntite)
{
  FEntiteInstanciateur = AEntite;
  const TypeInfosAdministrationADistance& LMono = FParametres.AdministrationADistance;
  if (LMono.Active_MonoServeur) {
    // The one server the command line names cannot be found: the start fails, and the
    // application's start-up shows why, writes it on the error output and ends.
    AjouterServeurDistant(LMono.AdresseServeur, LMono.PortServeur, CleServeurMonoServeur, "", "", true);
  } else if (ListeADistanceActive()) {
    for (const TypeServeurAdministreADistance& S : FParametres.ListeServeursADistance->GetServeurs())
      AjouterServeurDistant(S.AdresseServeur, S.PortServeur, S.Identifiant, S.Nom, S.Description, false);
  } else {
    ChargerServeursSignales(true);
  }
}

void TGestionServeursAdministres::AjouterServeurDistant(const std::string& AAdresse, uint16_t APort, const std::string& ACle,
                                                        const std::string& ANom, const std::string& ADescription, bool ALeverErreurs)
{
  sockaddr_storage LAdresse{};
  std::string LErreur;
  try {
    LAdresse = ChoisirAdresseIPv4(ResoudreNom(AAdresse, std::to_string(APort), DrapeauxResolution, AF_UNSPEC, SOCK_STREAM, 0));
  } catch (const Exception& E) {
    if (ALeverErreurs)
      throw;
    LErreur = E.Message;
    LAdresse = {};
  }
  IPtr<TGestionServeurAdministreSignale> LServeur =
    FParametres.Instanciateur->Creer(FParametres.Fabriques->CreerFabriqueSocket(LAdresse), "");
  if (!FServeurs.emplace(ACle, LServeur).second)
    throw EListError(ImplGestionServeursAdministres_RS_CleEnDouble_S, {ACle});
  LServeur->SetAdresseTexte(AAdresse);
  LServeur->SetIdentifiantUnique(ACle);
  LServeur->AppliquerLibelles(ANom, ADescription);
  if (!LErreur.empty())
    LServeur->SetDerniereErreur(LErreur);
  Abonnes()->SurAjoutServeur(CommeInterface(LServeur.get()));
}

void TGestionServeursAdministres::AjouterServeurDistantDepuisListe(const std::string& AIdentifiant, bool APlusTard)
{
  if (APlusTard) {
    FParametres.TraitementsDifferes->AjouterTraitement(
      IPtr<TTraitementDiffere>(Creer<TTraitementDiffereAjoutServeurADistance>(this, AIdentifiant)), true);
    return;
  }
  TypeServeurAdministreADistance S = FParametres.ListeServeursADistance->GetServeur(AIdentifiant);
  AjouterServeurDistant(S.AdresseServeur, S.PortServeur, S.Identifiant, S.Nom, S.Description, false);
}

void TGestionServeursAdministres::ChargerServeursSignales(bool AInitial)
{
  if (!FPersistance)
    return;
  const TypeInfosServeurs LInfos = FPersistance->GetInfosServeursAdministres();
  const TypeVersion LVersionConsole = FParametres.InformationApplication->GetVersion();
  for (const TypeInfosServeurAdministre& I : LInfos.InfosServeursSignales) {
    const std::string& LCle = I.IdentifiantServiceWindows;
    const bool LMemeVersion = I.Version == LVersionConsole;
    const TypePlateforme LPlateforme = I.Plateforme.value_or(win64);
    const TypePaysDistribution LPays = I.PaysDistribution.value_or(FRANCE);
    auto it = FServeurs.find(LCle);
    if (it != FServeurs.end()) {
      if (!LMemeVersion) {
        Retirer(LCle, !AInitial);
        continue;
      }
      IPtr<TGestionServeurAdministreSignale> LServeur = it->second;
      LServeur->SetNom(I.Nom);
      LServeur->SetDescriptif(I.Descriptif);
      LServeur->SetCheminExecutable(I.CheminCompletExe);
      LServeur->MettreAJourInformationApplication(I.Version, LPlateforme, LPays);
      if (!AInitial)
        static_cast<IAbonneGestionServeurAdministre*>(LServeur->GetInvocateurAbonnes()->GetInvocateurMultiple().get())
          ->SurSignalement(CommeInterface(LServeur.get()));
      LServeur->DemarrerConnecteur();
      continue;
    }
    if (!LMemeVersion)
      continue;
    IPtr<TGestionServeurAdministreSignale> LServeur =
      FParametres.Instanciateur->Creer(FParametres.Fabriques->CreerFabriqueTubeNomme(I.NomTubeNomme), I.GUID);
    LServeur->SetIdentifiantUnique(LCle);
    LServeur->SetIdentifiantServiceWindows(LCle);
    LServeur->SetNom(I.Nom);
    LServeur->SetDescriptif(I.Descriptif);
    LServeur->SetCheminExecutable(I.CheminCompletExe);
    LServeur->MettreAJourInformationApplication(I.Version, LPlateforme, LPays);
    FServeurs.emplace(LCle, LServeur);
    if (!AInitial)
      Abonnes()->SurAjoutServeur(CommeInterface(LServeur.get()));
  }
}

std::string TGestionServeursAdministres::GetCheminExecutableCompatible()
{
  std::vector<std::string> LCandidats;
  const TypeVersion LVersion = FParametres.InformationApplication->GetVersion();
  const TypePlateforme LPlateforme = FParametres.InformationApplication->GetPlateforme();
  // The set's own servers are left out: a managed server does not hold the platform of its
  // executable, so only the file's executables can be checked.
  if (FPersistance)
    for (const TypeInfosExecutable& E : FPersistance->GetInfosServeursAdministres().InfosExecutables)
      if (FichierExiste(E.CheminCompletExe) && E.Version == LVersion && E.Plateforme == LPlateforme)
        LCandidats.push_back(E.CheminCompletExe);
  return ChoisirExecutablePlusProche(TLigneDeCommande::ParamStr(0), LCandidats);
}

bool TGestionServeursAdministres::AjoutServeurPossible()
{
  if (FParametres.AdministrationADistance.Active_MonoServeur || ListeADistanceActive() || FParametres.NombreMaximumServeurs == 0)
    return false;
  return static_cast<int32_t>(FServeurs.size()) < FParametres.NombreMaximumServeurs;
}

void TGestionServeursAdministres::SupprimerServeur(TGestionServeurAdministre* AGestion, bool ADemanderConfirmation)
{
  if (ListeADistanceActive()) {
    if (ADemanderConfirmation && !Confirmer(ImplGestionServeursAdministres_RS_ConfirmationSuppressionAServeurADistance))
      return;
    // The server leaves the set when the list tells it has gone.
    FParametres.ListeServeursADistance->SupprimerServeur(AGestion->GetIdentifiantUnique());
    return;
  }
  auto* LServeur = dynamic_cast<TGestionServeurAdministreSignale*>(AGestion);
  if (!LServeur)
    throw EInvalidCast(Systeme_RS_TranstypageIncorrect.Texte());
  const std::string LIdentifiant = LServeur->GetIdentifiantServiceWindows();
  const std::string LService = LServeur->GetIdentifiantServiceNT();
  IPtr<IServicesWindowsServeursAdministres> LServices = TSingletonDictionnaireExtensions::Get<IServicesWindowsServeursAdministres>(true);
  const bool LInstalle = LServices && LServices->ServiceNTEstInstalle(LService);
  if (ADemanderConfirmation &&
      !Confirmer(LInstalle ? FParametres.MessageConfirmationSuppressionServeurAvecSWin
                           : FParametres.MessageConfirmationSuppressionServeurSansSWin))
    return;
  if (LInstalle)
    LServices->SupprimerServiceWindows(LService);
  if (FPersistance)
    (void)FPersistance->SupprimerServeur(LIdentifiant);
  Retirer(LServeur->GetIdentifiantUnique(), true);
}

void TGestionServeursAdministres::Retirer(const std::string& ACle, bool ANotifier)
{
  auto it = FServeurs.find(ACle);
  if (it == FServeurs.end())
    return;
  IPtr<TGestionServeurAdministreSignale> LServeur = it->second;
  if (ANotifier)
    Abonnes()->SurSuppressionServeur(CommeInterface(LServeur.get()));
  FServeurs.erase(ACle);
}

void TGestionServeursAdministres::SurAjoutServeurAdministreADistance(const std::string& AIdentifiant)
{
  AjouterServeurDistantDepuisListe(AIdentifiant, true);
}

void TGestionServeursAdministres::SurModificationServeurAdministreADistance(const std::string& AIdentifiant)
{
  auto it = FServeurs.find(AIdentifiant);
  if (it == FServeurs.end())
    return;
  TypeServeurAdministreADistance S = FParametres.ListeServeursADistance->GetServeur(AIdentifiant);
  it->second->AppliquerLibelles(S.Nom, S.Description);
}

void TGestionServeursAdministres::AjouterServeur(const std::string& AGUID)
{
  if (!FParametres.MessageConfirmationAjoutServeur.empty() && !Confirmer(FParametres.MessageConfirmationAjoutServeur))
    return;
  const std::string LChemin = GetCheminExecutableCompatible();
  if (LChemin.empty()) {
    (void)AfficherAvertissement(ImplGestionServeursAdministres_RS_AucunServeurCompatible.Texte());
    return;
  }
  IPtr<IServicesWindowsServeursAdministres> LServices = TSingletonDictionnaireExtensions::Get<IServicesWindowsServeursAdministres>(true);
  if (!LServices)
    return;
  // The process's progress factory (a wait form in the graphical modes); none, no indicator.
  IPtr<IProgression> LPatience;
  if (IPtr<IFabriqueProgression> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueProgression>(true)) {
    LPatience = LFabrique->Creer({VnPOInfinie}, ImplGestionServeursAdministres_RS_AttenteDemarrage.Texte());
    LPatience->Afficher();
  }
  const std::string LGUID = AGUID.empty() ? TGUID::Nouveau().Texte() : AGUID;
  // Never put in the set: it only carries the executable and the GUID to the service's creation.
  IPtr<TGestionServeurAdministreSignale> LTemporaire =
    FParametres.Instanciateur->Creer(FParametres.Fabriques->CreerFabriqueTubeNomme(""), LGUID);
  LTemporaire->SetCheminExecutable(LChemin);
  LServices->InstallerEtDemarrerServiceWindows(LTemporaire.get());
  // The started server writes its entry and announces itself; the announcement, handled while
  // the wait keeps the main loop running, brings it into the set.
  const auto LFin = std::chrono::steady_clock::now() + std::chrono::milliseconds(DelaiApparitionNouveauServeurMs);
  do {
    AttendreDelai(FParametres.Attente, PasAttenteNouveauServeurMs, 0);
    // Looked up again at each pass: the set may have changed during the wait.
    for (TGestionServeurAdministreSignale* LServeur : GetServeurs())
      if (LServeur->GetNomContexte() == LGUID && !LServeur->EstDeconnecte()) {
        if (LPatience)
          LPatience->Masquer();
        LServeur->ModifierLibelles();
        return;
      }
  } while (std::chrono::steady_clock::now() <= LFin);
}

void TGestionServeursAdministres::SurSuppressionServeurAdministreADistance(const std::string& AIdentifiant) { Retirer(AIdentifiant, true); }

void TGestionServeursAdministres::Finaliser()
{
  FEntiteInstanciateur = nullptr;
  FServeurs.clear();
  if (FAbonneListe) {
    if (FParametres.ListeServeursADistance)
      FParametres.ListeServeursADistance->GetInvocateurAbonnes()->Desabonner(IPtr<IInterface>(FAbonneListe.get()));
    FAbonneListe = nullptr;
  }
  if (IPtr<TGestionSignalementServeursAdministrables> LSignalement = std::move(FSignalement))
    LSignalement->Arreter();
}

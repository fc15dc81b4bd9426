/*
 * Keeps the console's side of one administered server: its sessions manager, remembered
 * credentials, labels, progress displays and last known state. Construction has two stages: the
 * constructor creates the managers and subscriber lists, then AfterConstruction adds the refresher
 * and the action that point back to the object. Changes of state or labels are stored first and
 * then announced through FAbonnesServeur, while locking is announced through FAbonnesLogin and
 * also closes the client session. Server-side file choosers and HTML messages depend on whether
 * the server is local.
 */
#include "AdminServeur/Serveurs/GestionServeurAdministre.h"

#include <unistd.h>

#include "AdminServeur/Serveurs/GestionSessionCourante.h"
#include "AdminServeur/Serveurs/GestionSessionsUtilisateurs.h"
#include "AdminServeur/Serveurs/I_SaisieLibellesServeurAdministre.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "AdminServeur/Serveurs/NotifieursSession.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Splits at line feeds and drops one carriage return before each, so "a\r\nb" gives "a" and "b".
// The result has at least one element: an empty text gives one empty line, and a final line feed
// gives an empty last line.
std::vector<std::string> Lignes(const std::string& ATexte)
{
  std::vector<std::string> LLignes;
  size_t LDebut = 0;
  for (;;) {
    size_t LFin = ATexte.find('\n', LDebut);
    std::string LLigne = ATexte.substr(LDebut, LFin == std::string::npos ? std::string::npos : LFin - LDebut);
    if (!LLigne.empty() && LLigne.back() == '\r')
      LLigne.pop_back();
    LLignes.push_back(std::move(LLigne));
    if (LFin == std::string::npos)
      return LLignes;
    LDebut = LFin + 1;
  }
}
}  // namespace

// Escapes in one pass over the source, so the ampersands it produces are not escaped again: "a<b &
// c" becomes "a&lt;b &amp; c". Quotes are left as they are, which suits the element content it is
// used for here.
std::string EchapperTexteHTMLServeur(const std::string& ATexte)
{
  std::string LRes;
  LRes.reserve(ATexte.size());
  for (char c : ATexte) {
    switch (c) {
      case '&': LRes += "&amp;"; break;
      case '<': LRes += "&lt;"; break;
      case '>': LRes += "&gt;"; break;
      default: LRes += c;
    }
  }
  return LRes;
}

TGestionServeurAdministre::TGestionServeurAdministre(const IPtr<IVerrouillageAdministrationAuthentification>& AVerrouillage,
                                                     const IPtr<IGestionTraitementDiffere>& ATraitementsDifferes,
                                                     const IPtr<IInformationApplication>& AApplicationAdministration,
                                                     bool ACreationPremierAdministrateur, const std::string& ANomIcone,
                                                     const std::string& ANomIcone64, TypeGenreApplicationVarne AGenreApplicationServeur,
                                                     const IPtr<IAttente>& AAttente)
    : TEntiteAdministrable(AVerrouillage, ATraitementsDifferes, ANomIcone, ANomIcone64),
      FAttente(AAttente),
      FCreationPremierAdministrateur(ACreationPremierAdministrateur),
      FApplicationAdministration(AApplicationAdministration)
{
  SetLocal(false);
  // The field is set directly because SetVerrouille(true) would call the login subscribers, which
  // are created only further down.
  SetVerrouilleChamp(true);
  // The built-in administrators of this platform: the superuser.
  SetAdministrateur(::geteuid() == 0);
  // Both notifiers must exist before the sessions manager, which receives them in its constructor.
  FNotifieurChangementSession = Creer<TNotifieurChangementSession>();
  FNotifieurEventImpactantSession = Creer<TNotifieurEventImpactantSession>();
  FGestionSessions = Creer<TGestionSessionsUtilisateurs>(
    FApplicationAdministration, IPtr<IAccesseurLectureEcritureSessionCourante>(Creer<TGestionSessionCourante>(nullptr)),
    FNotifieurChangementSession, FNotifieurEventImpactantSession, 0, nullptr, "");
  FAbonnesServeur = Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneGestionServeurAdministre>(), geiPoursuivre);
  FAbonnesLogin = Creer<TObjInvocateurMultipleInterface>(DecrireService<IAbonneEvenementLoginServeurAdministre>(), geiPoursuivre);
  if (FApplicationAdministration) {
    FPaysDistribution = FApplicationAdministration->GetPaysDistribution();
    TypeVersion LVersion = FApplicationAdministration->GetVersion();
    // Only the high part of the second number is kept: 515 (0x0203) shifted right by 8 gives 2.
    // The expected application below still gets the full version.
    FVersion = TypeVersion{LVersion.GetNumeroOuZero(0), LVersion.GetNumeroOuZero(1) >> 8};
    FApplicationServeurAttendue = Creer<TInformationApplication>(
      FApplicationAdministration->GetIdentifiant(), FApplicationAdministration->GetProduit(), AGenreApplicationServeur, LVersion,
      FApplicationAdministration->GetPlateforme(), FApplicationAdministration->GetPaysDistribution(), seAucune);
    SetInformationApplication(FApplicationServeurAttendue);
  }
  MemoriserIdentifiants("", "");
}

TGestionServeurAdministre::~TGestionServeurAdministre()
{
  // The displays are hidden while the map still holds them; clearing it first would leave
  // MasquerProgressions nothing to hide.
  MasquerProgressions();
  FProgressions.clear();
  if (FActionServeur) {
    // The action's handlers point at this object, so it must not outlive it.
    FActionServeur->Free();
    FActionServeur = nullptr;
  }
  if (FGestionSessions) {
    FGestionSessions->Finaliser();
    FGestionSessions->Vider();
    FGestionSessions = nullptr;
  }
}

void TGestionServeurAdministre::AfterConstruction()
{
  TEntiteAdministrable::AfterConstruction();
  InitialiserGestionSessions();
  EnregistrerObjet(&TGestionActualisationMoteurAffichage::ClasseStatique(), Creer<TGestionActualisationMoteurAffichage>(this), true, false,
                   true);
  // Created without an owner, hence the explicit Free in the destructor.
  FActionServeur = Creer<TAction>(nullptr);
  FActionServeur->SetGroupIndex(42);
  FActionServeur->OnUpdate = TNotifyEvent(this, &TGestionServeurAdministre::SurActionServeurUpdate);
  FActionServeur->OnExecute = TNotifyEvent(this, &TGestionServeurAdministre::SurActionServeurExecute);
}

IPtr<IInterface> TGestionServeurAdministre::GetServiceServeurAdministre(const TGUID& AGuid)
{
  IPtr<IInterface> LService;
  // A service that is found but nil counts as missing, so callers can use the result without
  // testing it.
  if (!TryGetService(AGuid, LService) || !LService)
    throw EProxyNonRecense_GraveNePasIgnorer(GestionServeurAdministre_RS_ServiceNonRecense_S, {AGuid.Texte()});
  return LService;
}

void TGestionServeurAdministre::MemoriserIdentifiants(const std::string& ALogin, const std::string& AMotDePasse)
{
  FLoginMemorise = ALogin.empty() ? TypeLoginOffusque() : TypeLoginOffusque::Create(ALogin);
  FMotDePasseMemorise = AMotDePasse.empty() ? TypeMotDePasseOffusque() : TypeMotDePasseOffusque::Create(AMotDePasse);
}

void TGestionServeurAdministre::MemoriserIdentifiantsOffusques(const TypeLoginOffusque& ALogin, const TypeMotDePasseOffusque& AMotDePasse)
{
  FLoginMemorise = ALogin;
  FMotDePasseMemorise = AMotDePasse;
}

bool TGestionServeurAdministre::ExtraireIdentifiants(std::string& ALogin, std::string& AMotDePasse)
{
  ALogin.clear();
  AMotDePasse.clear();
  // Both parts are needed: a login remembered without a password returns false, with the two
  // outputs already emptied above.
  if (FLoginMemorise.ValeurOffusquee.empty() || FMotDePasseMemorise.ValeurOffusquee.empty())
    return false;
  ALogin = FLoginMemorise.ValeurEnClair();
  AMotDePasse = FMotDePasseMemorise.ValeurEnClair();
  MemoriserIdentifiants("", "");
  return true;
}

void TGestionServeurAdministre::AppliquerLibelles(const std::string& ANom, const std::string& ADescriptif)
{
  // Identical labels return early, so a refresh that brings nothing new does not disturb the
  // subscribers. Otherwise both labels are set before the call, and a subscriber reading them sees
  // the new pair.
  if (ANom == GetNom() && ADescriptif == GetDescriptif())
    return;
  SetNom(ANom);
  SetDescriptif(ADescriptif);
  FAbonnesServeur->Invocateur<IAbonneGestionServeurAdministre>()->SurModificationLibelles(IPtr<IGestionServeurAdministre>(this));
}

void TGestionServeurAdministre::ModifierLibelles()
{
  if (!Deverrouiller())
    return;
  // True allows a nil result: a program that registers no input dialog does nothing here instead
  // of raising.
  IPtr<ISaisieLibellesServeurAdministre> LSaisie = TSingletonDictionnaireExtensions::Get<ISaisieLibellesServeurAdministre>(true);
  if (!LSaisie)
    return;
  // The dialog works on copies, so cancelling leaves the entity untouched. Confirmed values go to
  // the server and a forced refresh follows; the entity's own labels are not set here.
  std::string LNom = GetNom(), LDescriptif = GetDescriptif();
  try {
    if (!LSaisie->Saisir(GestionServeurAdministre_RS_SaisieLibelles.Texte(), LNom, LDescriptif))
      return;
    GetServiceAdministrationApplicatifServeur()->AffecterLibelles(LNom, LDescriptif);
    ForcerActualisation(true, 0, 0);
  } catch (const std::exception& E) {
    (void)AfficherAvertissement(E.what());
  }
}

// Looks for the right as an extension of the current session. No session, no extension or an
// Exception while reaching the session all give false with ADroit nil.
bool TGestionServeurAdministre::VerifierDroitAdministration(IPtr<IDroitAdministrationServeur>& ADroit)
{
  ADroit = nullptr;
  IPtr<ISessionUtilisateur> LSession;
  try {
    IPtr<IAccesseurLectureEcritureSessionCourante> LAccesseur = FGestionSessions->GetAccesseurSessionCourante();
    LSession = LAccesseur ? LAccesseur->GetSessionCourante() : nullptr;
  } catch (const Exception&) {
    // The current session is out of reach: no right.
    return false;
  }
  IPtr<IInterface> LExtension;
  if (!LSession || !LSession->TryGetExtension(IDroitAdministrationServeur::IID, LExtension) || !LExtension)
    return false;
  return Supports(LExtension, ADroit);
}

bool TGestionServeurAdministre::DroitArretServeur()
{
  IPtr<IDroitAdministrationServeur> LDroit;
  // The order matters: LDroit may be nil unless the first call returned true.
  return VerifierDroitAdministration(LDroit) && LDroit->DroitBit3();
}

void TGestionServeurAdministre::SelectionnerPage(const std::string& ACle)
{
  IPtr<ICollectionAffichage> LCollection = GetCollectionAffichage();
  // A page that is already current is kept, so this only makes a first selection.
  if (!LCollection || LCollection->GetObjetAffichageCourant() || EstDeconnecte())
    return;
  IPtr<IObjetAffichage> LPage = LCollection->GetItemFromID(ACle);
  if (!LPage)
    return;
  // When the requested page cannot be selected, the first selectable one in index order replaces
  // it: if page 0 is refused and pages 1 and 2 are accepted, page 1 is taken. A key that matches
  // no page gets no such replacement.
  if (!LPage->EstSelectionnable()) {
    LPage = nullptr;
    for (int32_t i = 0, n = LCollection->Nombre(); i < n && !LPage; ++i) {
      IPtr<IObjetAffichage> LCandidate = LCollection->GetItemFromIndex(i);
      if (LCandidate && LCandidate->EstSelectionnable())
        LPage = LCandidate;
    }
    if (!LPage)
      return;
  }
  // While the entity is locked or has no page host, the choice is only recorded in the collection;
  // otherwise the host opens the tab from the page's address.
  if (GetVerrouille() || !GetHotePages())
    LCollection->SetObjetAffichageCourant(LPage);
  else
    GetHotePages()->OngletDeAdresse(LPage->GetAdresse());
}

bool TGestionServeurAdministre::TryGetProgression(const TGUID& AId, IPtr<IProgression>& AProgression) const
{
  // The result tells whether the id is known, not whether a display exists: an entry holding nil
  // gives true with a nil AProgression.
  auto it = FProgressions.find(AId);
  AProgression = it != FProgressions.end() ? it->second : nullptr;
  return it != FProgressions.end();
}

bool TGestionServeurAdministre::ProgressionVisible() const
{
  for (const auto& [LId, LProgression] : FProgressions)
    if (LProgression && LProgression->GetVisible())
      return true;
  return false;
}

void TGestionServeurAdministre::MasquerProgressions()
{
  // On a copy: hiding a display may make the server drop it.
  std::map<TGUID, IPtr<IProgression>> LCopie = FProgressions;
  for (const auto& [LId, LProgression] : LCopie)
    if (LProgression)
      LProgression->Masquer();
}

void TGestionServeurAdministre::SetVerrouille(bool AVerrouille)
{
  // Set before anything else, so login subscribers already find the entity locked. Unlocking stops
  // after this step; the logout steps below belong to locking only.
  SetVerrouilleChamp(AVerrouille);
  if (!AVerrouille)
    return;
  FAbonnesLogin->Invocateur<IAbonneEvenementLoginServeurAdministre>()->SurDeLogin(true);
  if (FGestionSessions)
    FGestionSessions->FermerSessionClientCourante();
  MemoriserIdentifiants("", "");
}

std::string TGestionServeurAdministre::GetMessageHTML()
{
  // Only code 1 goes on to the pages built below; 0 and unknown codes give an empty text, and 2
  // has its own message.
  switch (GetGenreErreur()) {
    case 0: return {};
    case 2: return GetMessageHTMLErreur();
    case 1: break;
    default: return {};
  }
  if (GetLocal())
    return GetMessageHTMLServeurLocal();
  std::vector<std::string> L = Lignes(GestionServeurAdministre_RS_PhraseVerification.Texte());
  // Guarantees that L[0] to L[6] exist whatever the resource text holds: five lines are completed
  // with two empty ones, and an eighth would be dropped.
  L.resize(7);
  for (std::string& LLigne : L)
    LLigne = EchapperTexteHTMLServeur(LLigne);
  // The arguments fill the placeholders by position. L[0] is the introduction, L[1] to L[4] the
  // plain items, L[5] the link text and L[6] the red text; the unique identifier is used twice, as
  // link target and as title.
  return Format("<div style=\"font-size: 12px;\"><p style=\"font-weight: bold;\">%s</p><div>%s</div><ul><li>%s</li><li>%s</li><li>%s</li>"
                "<li>%s</li><li><a href=\"%s\">%s</a></li></ul><div style=\"color: red;\" id=\"%s\" title=\"%s\">%s</div></div>",
                {GestionServeurAdministre_RS_ServeurInaccessible.Texte(), L[0], L[1], L[2], L[3], L[4], GetIdentifiantUnique(), L[5],
                 std::string(CIdErreurConnexionServeurAdministre), GetIdentifiantUnique(), L[6]});
}

void TGestionServeurAdministre::GetDiode(std::string& AImage, std::string& ATexte)
{
  // One copy of the state serves all the tests. Green needs all three flags as well as the
  // connection: a connected server with BaseChargee false shows red. Without a connection there is
  // no image, and the text depends on whether the server is local.
  TypeEtatServeurAdministre LEtat = GetEtat();
  if (!LEtat.Connecte) {
    AImage.clear();
    ATexte = GetLocal() ? GestionServeurAdministre_RS_EtatEteint.Texte() : GestionServeurAdministre_RS_EtatInaccessible.Texte();
  } else if (LEtat.CommunicationActive && LEtat.BaseChargee && LEtat.Publie) {
    AImage = "DiodeVerte";
    ATexte = GestionServeurAdministre_RS_EtatEnService.Texte();
  } else {
    AImage = "DiodeRouge";
    ATexte = GestionServeurAdministre_RS_EtatArrete.Texte();
  }
}

void TGestionServeurAdministre::MemoriserEtat(const TypeEtatServeurAdministre& AEtat)
{
  // MemeEtatDiffuse decides what counts as a change. When it finds none, FDernierEtat keeps the
  // earlier state, so differences that it ignores are not stored either.
  bool LChangement = !AEtat.MemeEtatDiffuse(FDernierEtat);
  if (!LChangement)
    return;
  // Stored before the notification, so that a subscriber called back from it does not meet the
  // former state.
  FDernierEtat = AEtat;
  NotifierChangementEtat();
}

void TGestionServeurAdministre::NotifierChangementEtat()
{
  FAbonnesServeur->Invocateur<IAbonneGestionServeurAdministre>()->SurChangementEtat(IPtr<IGestionServeurAdministre>(this));
}

void TGestionActualisationMoteurAffichage::Actualiser()
{
  if (!FEntite->EstAffiche())
    return;
  IPtr<ICollectionAffichage> LCollection = FEntite->GetCollectionAffichage();
  IPtr<IControleCollectionAffichage> LHote = FEntite->GetHotePages();
  if (!LCollection || !LHote)
    return;
  bool LChangements = false;
  // Update reports through LChangements whether the pages changed; the tabs are rebuilt only then,
  // which spares the host needless work on each refresh.
  LCollection->Update(LChangements);
  if (LChangements)
    LHote->ReconstruireOnglets();
}

// Returns nil when no factory is registered, so callers must test the result. AForcerLocal wins
// over the server's own location: a remote server with it set gets a local chooser and no
// interlocutor.
IPtr<IGUIChoixFichier> TGestionServeurAdministre::CreerChoixFichierServeur(bool AForcerLocal, TOpenOptions AOptions)
{
  IPtr<IFabriqueChoixSystemeFichiers> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueChoixSystemeFichiers>(true);
  if (!LFabrique)
    return nullptr;
  const bool LLocal = AForcerLocal || GetLocal();
  return LFabrique->CreerChoixFichier(LLocal, LLocal ? nullptr : GetInterlocuteurDeRole(128), GetAttente(), AOptions);
}

IPtr<IGUIChoixRepertoire> TGestionServeurAdministre::CreerChoixRepertoireServeur(bool AForcerLocal, TOpenOptions AOptions)
{
  IPtr<IFabriqueChoixSystemeFichiers> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueChoixSystemeFichiers>(true);
  if (!LFabrique)
    return nullptr;
  const bool LLocal = AForcerLocal || GetLocal();
  // Same rule as for files: the interlocutor is looked up only when the choice is remote.
  return LFabrique->CreerChoixRepertoire(LLocal, LLocal ? nullptr : GetInterlocuteurDeRole(128), GetAttente(), AOptions);
}

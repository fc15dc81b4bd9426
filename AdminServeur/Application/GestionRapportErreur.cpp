/*
 * Handles the exceptions that reach the application and sends error reports through a service made
 * by a registered factory. The constructor installs the handler on Application, and
 * TraiterSelonClasse first settles the classes that deserve no report. The base class reports the
 * others at once, while the graphical class shows a box whose button sends the report on demand,
 * FEnCours linking each box to its exception. EnvoyerRapport gathers the product, machine, user
 * and connection data and swallows its own failures, so that reporting one error does not raise
 * another.
 */
#include "AdminServeur/Application/GestionRapportErreur.h"

#include <algorithm>
#include <typeinfo>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Saisies/Champs/FicheMemo.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Communication/GestionnaireInterlocuteurs.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/UtilitairesIpHlpApi.h"
#include "CommunProduits/Fondation/UtilitairesSysteme.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// The interlocutor through which a client reaches its data server.
constexpr uint32_t RoleServeurDonnees = 2;
constexpr uint32_t RoleIntermediaireServeurDonnees = 1;

std::string Detail(const TypeDetailsRapportErreur& ADetails, const char* ANom)
{
  // A detail that no provider filled in reads as empty; find is used because the map is constant
  // and must not gain a key.
  auto LIt = ADetails.find(ANom);
  return LIt == ADetails.end() ? std::string() : LIt->second;
}

// Descendants of a listed class match too, and null classes are skipped. An exception that does
// not derive from Exception, such as std::runtime_error, matches no list and so goes on to the
// report.
bool DeClasse(const std::exception& E, const TypeClassesExceptions& AClasses)
{
  const auto* LException = dynamic_cast<const Exception*>(&E);
  return LException && std::any_of(AClasses.begin(), AClasses.end(), [&](const TClasse* C) { return C && LException->InheritsFrom(C); });
}
}  // namespace

TypeFabriqueServiceRapportErreur& FabriqueServiceRapportErreur()
{
  // Built at the first call, so it can be used during the start-up of any unit. The reference lets
  // a caller install a factory by assignment; until then it is empty and no report can be sent.
  static TypeFabriqueServiceRapportErreur GFabrique;
  return GFabrique;
}

TGestionRapportErreur::TGestionRapportErreur(const IPtr<IInformationApplication>& AInformation,
                                             const IPtr<ISourceUtilisateurRapportErreur>& AUtilisateur,
                                             const IPtr<ISourceModeConnexionRapportErreur>& AModeConnexion,
                                             const IPtr<ISessionsClientsHttp>& ASessions, TypeClassesExceptions AIgnorees,
                                             TypeClassesExceptions ASansRapport)
    : FInformation(AInformation),
      FUtilisateur(AUtilisateur),
      FModeConnexion(AModeConnexion),
      FSessions(ASessions),
      FIgnorees(std::move(AIgnorees)),
      FSansRapport(std::move(ASansRapport))
{
  if (Application)
    Application->OnException = TExceptionEvent(this, &TGestionRapportErreur::SurException);
}

// The handler is bound to this object, so leaving it installed would make Application call a
// destroyed one.
TGestionRapportErreur::~TGestionRapportErreur()
{
  // Another handler installed since stays.
  if (Application && Application->OnException == TExceptionEvent(this, &TGestionRapportErreur::SurException))
    Application->OnException = {};
}

// Tells only that a factory is registered; the factory may still return no service, which
// EnvoyerRapport tests for itself.
bool TGestionRapportErreur::EnvoiPossible() { return static_cast<bool>(FabriqueServiceRapportErreur()); }

std::string TGestionRapportErreur::NomClasseException(const std::exception& E)
{
  if (const auto* LException = dynamic_cast<const Exception*>(&E))
    return LException->ClassName();
  // For other exceptions the text depends on the compiler and may be a mangled name.
  return typeid(E).name();
}

// True means that nothing more is to be done. The classes without report are tested first, so a
// class present in both lists shows its message.
bool TGestionRapportErreur::TraiterSelonClasse(const std::exception& E)
{
  if (DeClasse(E, FSansRapport)) {
    // An exception with an empty text shows no box but still counts as handled.
    if (*E.what())
      (void)AfficherInformation(E.what(), GestionRapportErreur_RS_ErreurSurvenue.Texte());
    return true;
  }
  return DeClasse(E, FIgnorees);
}

void TGestionRapportErreur::TraiterException(TObject*, const std::exception& E)
{
  if (!TraiterSelonClasse(E))
    EnvoyerRapportException(E, MaintenantLocal(), std::string(), nullptr);
}

void TGestionRapportErreur::AbonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur)
{
  // A provider subscribed twice is kept once, so it fills in the details once per report and a
  // single removal is enough.
  if (AFournisseur && std::find(FFournisseurs.begin(), FFournisseurs.end(), AFournisseur) == FFournisseurs.end())
    FFournisseurs.push_back(AFournisseur);
}

void TGestionRapportErreur::DesabonnerFournisseur(const IPtr<IFournisseurInformationsRapportErreur>& AFournisseur)
{
  FFournisseurs.erase(std::remove(FFournisseurs.begin(), FFournisseurs.end(), AFournisseur), FFournisseurs.end());
}

bool TGestionRapportErreur::EstAdministrateur() { return EstAdministrateurLocal(); }

// Parameter 0 is the path of the running program.
bool TGestionRapportErreur::ExecutableSurDisqueDistant() { return TVnPartition::EstDisqueDistant(TLigneDeCommande::ParamStr(0)); }

void TGestionRapportErreur::EnvoyerRapportException(const std::exception& E, TDateTime AMoment, const std::string& ACommentaires,
                                                    TCustomForm* AFiche)
{
  // This guard is needed besides the one in EnvoyerRapport: the class name and the strings are
  // built here, before that method's own try begins.
  try {
    // The count of 1 makes the first occurrence, passed as 0, irrelevant: EnvoyerRapport reads it
    // only from 2 occurrences on.
    EnvoyerRapport(NomClasseException(E), E.what(), 0, AMoment, 1, ACommentaires, AFiche);
  } catch (...) {}
}

std::string TGestionRapportErreur::TexteModeConnexion()
{
  try {
    // Without application information the kind is undefined, so the client test below is skipped
    // and the connection source alone decides.
    const TypeGenreApplicationVarne LGenre = FInformation ? FInformation->GetGenre() : GAI_Indefini;
    if (LGenre == GAI_Client && !TrouverInterlocuteurDeRole(RoleServeurDonnees, RoleIntermediaireServeurDonnees))
      return GestionRapportErreur_RS_Deconnecte.Texte();
    // FModeConnexion is not tested here: EnvoyerRapport calls this method only when it is set.
    if (!FModeConnexion->EstConnecte())
      return FModeConnexion->TexteEtatConnexion();
    if (LGenre == GAI_ServeurDonnees || FModeConnexion->EstModeExclusif())
      return GestionRapportErreur_RS_Exclusif.Texte();
    return GestionRapportErreur_RS_ConsultTemporaire.Texte();
  } catch (const std::exception& E) {
    // The failure becomes the text of this field, so the rest of the report still goes out.
    return Format(GestionRapportErreur_RS_ErreurInfosModeConnexion_S, {E.what()});
  }
}

void TGestionRapportErreur::EnvoyerRapport(const std::string& AClasse, const std::string& AMessage, TDateTime APremiereOccurrence,
                                           TDateTime AMoment, int ANombre, const std::string& ACommentaires, TCustomForm* AFiche)
{
  try {
    // Works on a copy, so the function being called stays alive even if another factory is
    // registered meanwhile.
    const TypeFabriqueServiceRapportErreur LFabrique = FabriqueServiceRapportErreur();
    if (!LFabrique)
      return;
    IPtr<IServiceRapportErreur> LService = LFabrique(FSessions);
    if (!LService)
      return;
    TypeRapportErreur R;
    if (FInformation) {
      R.CodeProduit = CodeProduit(FInformation->GetProduit());
      R.Environnement = TexteEnvironnement(FInformation->GetEnvironnement());
      R.CodePays = CodePays(FInformation->GetPaysDistribution());
      R.Version = FInformation->GetVersion().EnChaine(".");
      R.Plateforme = TextePlateforme(FInformation->GetPlateforme());
    }
    // No exception address on this platform: the text stays empty.
    TypeDetailsRapportErreur LDetails;
    // Goes through a copy of the list, since a provider that subscribes or unsubscribes during its
    // call would invalidate the iterators. They all receive the same LDetails, so a later one can
    // see what an earlier one wrote.
    for (const auto& LFournisseur : std::vector(FFournisseurs))
      LFournisseur->CompleterInformations(LDetails, AFiche);

    R.Moment = AMoment;
    R.ClasseException = AClasse;
    R.MessageException = AMessage;
    R.NomMachine = NomCompletMachine();
    R.SystemeExploitation = InfoOSEnChaine();
    R.SeparateurDecimal = FormatSettingsParDefaut().DecimalSeparator;
    R.AffichageCourant = Detail(LDetails, DetailAffichageCourant);
    R.FichesOuvertes = Detail(LDetails, DetailFichesOuvertes);
    R.Moniteurs = Detail(LDetails, DetailMoniteurs);
    R.Administrateur = EstAdministrateur();
    R.DisqueDistant = ExecutableSurDisqueDistant();
    if (FUtilisateur) {
      // A guard of its own keeps a failing user source from losing the whole report. If
      // ClasseSession raises, the state text already read is replaced by the error text.
      try {
        R.EtatUtilisateur = FUtilisateur->TexteEtatConnexion();
        R.ClasseSession = FUtilisateur->ClasseSession();
      } catch (const std::exception& E) {
        R.EtatUtilisateur = Format(GestionRapportErreur_RS_ErreurInfosUtilisateur_S, {E.what()});
      }
    }
    if (FModeConnexion)
      R.ModeConnexion = TexteModeConnexion();
    // A single occurrence carries just the comments. With 3, the text gives the count and the
    // first moment, and the comments are joined to it when there are any.
    if (ANombre < 2) {
      R.Occurrences = ACommentaires;
    } else {
      R.Occurrences =
        Format(GestionRapportErreur_RS_Occurrences_DS, {ANombre, FormatDateTime("dd/mm/yyyy à hh:nn:ss", APremiereOccurrence)});
      if (!ACommentaires.empty())
        R.Occurrences = Format(GestionRapportErreur_RS_OccurrencesEtCommentaires_SS, {R.Occurrences, ACommentaires});
    }
    LService->Envoyer(R);
  } catch (...) {}
}

TVnInformationNCheckBox* TGestionRapportErreurAppGraphique::CreerBoite(const std::string& AMessage)
{
  TComponent* LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  // Read once, so that the button and its action are either both present or both absent.
  const bool LAvecRapport = EnvoiPossible();
  TObjetPossede<TVnInformationNCheckBox> LBoite(
    Creer<TVnInformationNCheckBox>(LProprietaire, LAvecRapport ? TVnBDBoutons{VnBRappErr} : TVnBDBoutons{}));
  if (LAvecRapport)
    LBoite->SetActionBouton(VnBRappErr, TNotifyEvent(this, &TGestionRapportErreurAppGraphique::SurRapport));
  LBoite->SetTitreMessage(GestionRapportErreur_RS_ErreurSurvenue.Texte());
  LBoite->SetTexteMessage(AMessage);
  // Ownership passes to the caller here; until this point LBoite frees the box if one of the
  // setters raises.
  return LBoite.release();
}

void TGestionRapportErreurAppGraphique::TraiterException(TObject*, const std::exception& E)
{
  if (TraiterSelonClasse(E))
    return;
  // The box's button calls back into this object, whatever its owner does meanwhile.
  IPtr<IGestionRapportErreur> LGarde(this);
  TObjetPossede<TVnInformationNCheckBox> LBoite(CreerBoite(E.what()));
  // A box waits in the queue while another one is open: each report is its own box's.
  FEnCours.push_back({LBoite.get(), &E, MaintenantLocal()});
  // The entry holds the address of E, which is valid only while this handler runs, so it must go
  // on both ways out. It is found again by its box, because other entries may have come or gone
  // while the box was open.
  auto Oublier = [&] {
    FEnCours.erase(std::remove_if(FEnCours.begin(), FEnCours.end(), [&](const TExceptionAffichee& A) { return A.Boite == LBoite.get(); }),
                   FEnCours.end());
  };
  try {
    LBoite->Afficher(true);
  } catch (...) {
    Oublier();
    throw;
  }
  Oublier();
}

void TGestionRapportErreurAppGraphique::SurRapport(TObject* ASender)
{
  auto* LControle = dynamic_cast<TControl*>(ASender);
  TVnCustomBoiteDeDialogue* LBoite = LControle ? TVnCustomBoiteDeDialogue::BoiteDeDialogueParente(LControle) : nullptr;
  // The first test keeps a null box from matching: a sender outside any dialog gives a null LBoite
  // and finds nothing.
  auto LEnCours = std::find_if(FEnCours.begin(), FEnCours.end(), [&](const TExceptionAffichee& A) { return A.Boite && A.Boite == LBoite; });
  if (LEnCours == FEnCours.end())
    return;
  // A copy, because other boxes may be added to or removed from FEnCours while the memo dialog is
  // open, which would invalidate the iterator.
  const TExceptionAffichee LException = *LEnCours;
  std::string LCommentaires;
  if (!SaisirMemo(GestionRapportErreur_RS_EnvoiRapport.Texte(), GestionRapportErreur_RS_ComplementInformations.Texte(), 0, LCommentaires,
                  true, GestionRapportErreur_RS_InvitationCirconstances.Texte(), false))
    // Nothing asked for: the box stays open, as it was (the dialog keeps a box whose handler
    // raised; this exception is the silent one).
    throw EAbort(std::string());
  // LControle cannot be null here, since a match requires a box and the box was found through it.
  // The moment sent is when the exception was handled, not when the button was clicked.
  EnvoyerRapportException(*LException.E, LException.Moment, LCommentaires, LControle->ParentForm());
}

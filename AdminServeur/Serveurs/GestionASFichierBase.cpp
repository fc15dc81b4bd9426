/*
 * Runs the database commands of an administered server from the console and keeps a copy of what
 * the server says of its base. A command first collects the user's choices through file choosers
 * and confirmations, then calls a base service, and shows what that call raised in a message box.
 * Commands that change the loaded base end in ActualiserApresCommande, which rereads the copy and
 * then refreshes the entity. Opening passes from OuvrirBase or DecompacterEtOuvrir to
 * OuvrirFichierBase, which suspends the inactivity watch, and on to ChargerFichierBase, which
 * handles the server's answers.
 */
#include "AdminServeur/Serveurs/GestionASFichierBase.h"

#include <filesystem>

#include "AdminServeur/Serveurs/AdaptateursProduitServeur.h"
#include "AdminServeur/Serveurs/I_ServiceMessagesConsole.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/OptionsLibrairies.h"
#include "CommunProduits/Parametres/TypesPartagesConsole.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "CommunProduits/Serialisation/ObjetSerialisable.h"
#include "Plateforme/Systeme/EcritureAtomique.h"
#include "Plateforme/Systeme/Unicode.h"
#include "Plateforme/Vcl/Controls.h"

namespace
{
// A server path may use either delimiter: the server may be a Windows machine.
size_t DernierDelimiteur(const std::string& ANom) { return ANom.find_last_of("/\\"); }

// The trailing delimiter is kept: "/donnees/Lycee.bvn" gives "/donnees/", and a bare "Lycee.bvn"
// gives an empty string.
std::string RepertoireDe(const std::string& ANom)
{
  const size_t LPos = DernierDelimiteur(ANom);
  return LPos == std::string::npos ? std::string() : ANom.substr(0, LPos + 1);
}

// The extension with its dot, or empty. A dot before the last delimiter belongs to a directory: in
// "C:\a.b\base" the dot is at 4 and the delimiter at 6, so there is no extension. Only the last
// part counts: "x.arch.zip" gives ".zip".
std::string ExtensionDe(const std::string& ANom)
{
  const size_t LPoint = ANom.find_last_of('.');
  const size_t LDelim = DernierDelimiteur(ANom);
  if (LPoint == std::string::npos || (LDelim != std::string::npos && LPoint < LDelim))
    return {};
  return ANom.substr(LPoint);
}

// Shows what a command's call raised: a remote file failure with its title, anything else with
// its message alone.
void AfficherErreur(const Exception& E)
{
  if (const auto* LDistante = dynamic_cast<const EExceptionGestionFichierADistance*>(&E))
    AfficherInformation(LDistante->Message, LDistante->Titre());
  else
    AfficherInformation(E.Message, {});
}
}  // namespace

bool EstCheminReseau(const std::string& ANomFichier)
{
  auto Delimiteur = [](char c) { return c == '\\' || c == '/'; };
  // The length is tested first, so an empty or one-character name is never indexed out of range.
  return ANomFichier.size() >= 2 && Delimiteur(ANomFichier[0]) && Delimiteur(ANomFichier[1]);
}

std::string NomBaseProposeePourArchive(const std::string& ANomArchive, const std::string& AExtensionBase)
{
  std::string LSuffixe = ExtensionDe(ANomArchive);
  const std::string LMinuscules = MinusculesInvariantes(ANomArchive);
  // Double extensions replace the simple one found above. "Lycee.ARCH.zip" with ".bvn" loses its
  // last 9 characters and gives "Lycee_Archive.bvn"; with ".zip" alone removed it would give
  // "Lycee.ARCH_Archive.bvn". The directory part stays in the result, and RecupererArchive relies
  // on it.
  for (const char* LDouble : {".arch.zip", ".sauv.zip"}) {
    const std::string L = LDouble;
    if (LMinuscules.size() >= L.size() && LMinuscules.compare(LMinuscules.size() - L.size(), L.size(), L) == 0)
      LSuffixe = ANomArchive.substr(ANomArchive.size() - L.size());
  }
  return ANomArchive.substr(0, ANomArchive.size() - LSuffixe.size()) + GestionASFichierBase_RS_Archive.Texte() + AExtensionBase;
}

TGestionASFichierBase::TGestionASFichierBase(TGestionServeurAdministre* AServeur,
                                             const IPtr<IFournisseurInfosFichier>& AFournisseurInfosFichier)
    : TObjetInterfacable(false), FServeur(AServeur), FFournisseurInfosFichier(AFournisseurInfosFichier)
{}

void TGestionASFichierBase::AfterConstruction()
{
  TObjetInterfacable::AfterConstruction();
  FServeur->EnregistrerObjet(&TGestionASFichierBase::ClasseStatique(), this, true, true, true);
  // The invoker is kept: the entity frees its adapters after its own members.
  FInvocateurAbonnes = FServeur->GetInvocateurAbonnes();
  // Paired with the Desabonner in BeforeDestruction. From here the server's signals reach
  // EffacerSiDeconnecte.
  FInvocateurAbonnes->Abonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)), false);
  FInfosBaseChargee = {};
  if (IPtr<IFabriqueAfficheursTrace> LFabrique = TSingletonDictionnaireExtensions::Get<IFabriqueAfficheursTrace>(true)) {
    IPtr<IInformationApplication> LApplication = FServeur->GetInformationApplication();
    FAfficheurTrace = LFabrique->CreerAfficheurTrace(LApplication ? LApplication->GetNomAffichage() : std::string());
  }
  // The server's refusals arrive as these classes and are rebuilt from their names.
  DeclarerClasse<EExceptionGestionFichierADistance>();
  DeclarerClasse<EExceptionGFADDemandeEnregistrerSous>();
}

// Unsubscribes while the object is still whole, so the invoker has no subscriber left that is
// being destroyed. The pointer is null if AfterConstruction did not get as far as the
// subscription.
void TGestionASFichierBase::BeforeDestruction()
{
  if (FInvocateurAbonnes)
    FInvocateurAbonnes->Desabonner(IPtr<IInterface>(static_cast<IAbonneGestionServeurAdministre*>(this)));
  FInvocateurAbonnes = nullptr;
  TObjetInterfacable::BeforeDestruction();
}

void TGestionASFichierBase::Actualiser()
{
  IPtr<IServiceASFichierBase> LService;
  if (!FServeur->TryGetServiceType(LService)) {
    // Without the service no base counts as loaded, but the recent bases and their limits keep
    // their last values.
    FInfosBaseChargee = {};
    return;
  }
  TypeInfosBaseChargee LInfos;
  TypeInfosDernieresBasesOuvertesAS LDernieres;
  // The fields are assigned only once the call has returned: if it raises, the copy keeps its
  // former state.
  LService->GetInfos(LInfos, LDernieres);
  FInfosBaseChargee = LInfos;
  FMaxBasesOuvertesMemorisees = LDernieres.MaxBasesOuvertesMemorisees;
  FMaxBasesOuvertesVisibles = LDernieres.MaxBasesOuvertesVisibles;
  FDernieresBasesOuvertes = LDernieres.DernieresBasesOuvertes;
}

void TGestionASFichierBase::EffacerSiDeconnecte(const IPtr<IGestionServeurAdministre>& AGestion)
{
  // A signal may concern another server, so the identity is checked first. FServeur is cast to the
  // interface type because, with several bases, the address of an interface can differ from that
  // of the object.
  if (AGestion.get() == static_cast<IGestionServeurAdministre*>(FServeur) && FServeur->EstDeconnecte())
    FInfosBaseChargee = {};
}

void TGestionASFichierBase::ActualiserApresCommande()
{
  // The adapter is refreshed before the entity, so the new base information is in place when the
  // entity's own refresh starts.
  Actualiser();
  FServeur->ForcerActualisation(false, 0, 0);
}

std::string TGestionASFichierBase::DerniereBase(int32_t AIndice) const
{
  // Negative indices must be refused before the cast to size_t, which would turn them into huge
  // positions.
  if (AIndice < 0 || AIndice >= NombreDernieresBases())
    return {};
  return FDernieresBasesOuvertes[static_cast<size_t>(AIndice)];
}

void TGestionASFichierBase::SetMaxBasesOuvertesVisibles(int32_t AMax)
{
  try {
    // The field is not set here: FMaxBasesOuvertesVisibles changes only when Actualiser rereads it
    // from the server.
    FServeur->GetService<IServiceASFichierBase>()->SetMaxDernieresBasesOuvertesVisibles(AMax);
    FServeur->ForcerActualisation(true, 0, 0);
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
}

std::string TGestionASFichierBase::RepertoireBaseCourante() const { return RepertoireDe(FInfosBaseChargee.NomFichier); }

bool TGestionASFichierBase::ChoisirFichierEnregistrerSous(bool AForcerLocal, const std::string& ANomInitial, const std::string& ATitre,
                                                          std::string& ANom)
{
  return ChoisirNomEnregistrement(AForcerLocal, ANomInitial, RepertoireDe(ANomInitial), ATitre, ANom);
}

bool TGestionASFichierBase::ChoisirNomEnregistrement(bool AForcerLocal, const std::string& ANomInitial, const std::string& ARepertoire,
                                                     const std::string& ATitre, std::string& ANom)
{
  // ANom is overwritten even when the method then returns false, so callers must use it only after
  // true.
  ANom = ANomInitial;
  IPtr<IGUIChoixFichier> LChoix = FServeur->CreerChoixFichierServeur(AForcerLocal, COptionsChoixEnregistrement);
  if (!LChoix) {
    AfficherInformation(GestionServeurAdministre_RS_AucunChoixFichierInstalle, {});
    return false;
  }
  const std::string LExtension = FFournisseurInfosFichier->GetExtension();
  const TypeDefinitionsFiltre LFiltres({{GestionASFichierBase_RS_Bases, LExtension}}, false);
  return LChoix->ChoisirFichierPourEnregistrer(ANom, false, ATitre.empty() ? GestionASFichierBase_RS_TitreEnregistrerSous.Texte() : ATitre,
                                               "", ARepertoire, LExtension, LFiltres);
}

bool TGestionASFichierBase::ChoisirFichierOuverture(std::string& ANom, const std::string& ATitre, const std::string& ARepertoire,
                                                    const std::string& AExtension, const TypeDefinitionsFiltre& AFiltres)
{
  // ANom is both the name the chooser starts from and its result.
  IPtr<IGUIChoixFichier> LChoix = FServeur->CreerChoixFichierServeur(false, COptionsChoixOuverture);
  if (!LChoix) {
    AfficherInformation(GestionServeurAdministre_RS_AucunChoixFichierInstalle, {});
    return false;
  }
  return LChoix->ChoisirFichier(ANom, false, ATitre, "", ARepertoire, AExtension, AFiltres, false);
}

bool TGestionASFichierBase::ConfirmerCheminReseau(const std::string& ANomFichier)
{
  if (!EstCheminReseau(ANomFichier))
    return true;
  // Asked for "\\serveur\bases\x" but not for "/donnees/x", which has a single leading delimiter.
  // Any answer other than yes counts as a refusal.
  return DemanderConfirmation(GestionASFichierBase_RS_UtilisationFichierReseauDeconseille, {}) == CResultatModalOui;
}

// Loads a base, under the name ANomEnregistrerSous when one is given. True means loaded with no
// reading trace; false covers a failure, a cancelled name and a base loaded with traces alike. The
// service is obtained outside the guard, so its absence raises to the caller.
bool TGestionASFichierBase::ChargerFichierBase(const std::string& ANomFichier, const std::string& ANomEnregistrerSous, bool ABaseExemple)
{
  IPtr<IServiceASFichierBase> LService = FServeur->GetService<IServiceASFichierBase>();
  bool LResultat = false;
  try {
    std::string LTraces;
    // The state of the Shift key at the moment of the call is sent along with the request.
    LService->ChargerBase(ANomFichier, ANomEnregistrerSous, EtatTouches().Contient(ssShift), ABaseExemple, LTraces);
    LResultat = LTraces.empty();
    // The base is loaded even so: the traces tell what the reading met.
    if (!LResultat && GOptionsLibrairies.netbase.affichageTrace && FAfficheurTrace)
      // Modal, and never skipped as unchanged: each reading's errors are shown for themselves.
      FAfficheurTrace->AfficherTrace(GestionASFichierBase_RS_TitreErreursLecture, LTraces, ANomFichier, false, 2);
  } catch (const EExceptionGFADDemandeEnregistrerSous& E) {
    // The server asks for another name, once per request; the next load answers for itself.
    std::string LNom;
    // The repeated load carries the chosen name and does its own refresh, which is why this branch
    // returns without reaching the one below. If the user cancels, nothing is loaded.
    if (ChoisirFichierEnregistrerSous(false, ANomFichier, E.Titre(), LNom))
      return ChargerFichierBase(ANomFichier, LNom, ABaseExemple);
    return false;
  } catch (const EExceptionGestionFichierADistance& E) {
    // Must stay ahead of the general handler: handlers are tried in order, and the one for
    // Exception would take this failure and lose its title.
    AfficherInformation(E.Message, E.Titre().empty() ? GestionASFichierBase_RS_OuvertureImpossible.Texte() : E.Titre());
  } catch (const Exception& E) {
    AfficherInformation(E.Message, GestionASFichierBase_RS_OuvertureImpossible);
  }
  ActualiserApresCommande();
  return LResultat;
}

bool TGestionASFichierBase::OuvrirFichierBase(const std::string& ANomFichier, bool ABaseExemple)
{
  IPtr<IVerrouillageAdministrationAuthentification> LVerrou = FServeur->GetVerrouillage();
  if (LVerrou)
    LVerrou->ActiverSurveillance(false);
  // Resumes the watch from a destructor, so it restarts on every way out, including an exception
  // raised by the load. Without a lock it does nothing.
  struct TReprise
  {
    IPtr<IVerrouillageAdministrationAuthentification> Verrou;
    ~TReprise()
    {
      if (Verrou)
        Verrou->ActiverSurveillance(true);
    }
  } LReprise{LVerrou};
  return ChargerFichierBase(ANomFichier, {}, ABaseExemple);
}

void TGestionASFichierBase::OuvrirBase()
{
  std::string LNom = FInfosBaseChargee.NomFichier;
  const std::string LExtension = FFournisseurInfosFichier->GetExtension();
  // The default extension goes to the chooser without its dot and cut to three characters: ".bvn"
  // gives "bvn", ".base" would give "bas". A lone "." gives an empty string.
  const std::string LDefaut = LExtension.size() > 1 ? LExtension.substr(1, 3) : std::string();
  if (!ChoisirFichierOuverture(LNom, {}, RepertoireBaseCourante(), LDefaut, FFournisseurInfosFichier->GetDefinitionsFiltre(false)))
    return;
  if (!ConfirmerCheminReseau(LNom))
    return;
  // The current base is closed only once the name is chosen and confirmed, so cancelling either
  // step leaves it open.
  FermerBase();
  (void)OuvrirFichierBase(LNom, false);
}

// Shared path of the commands on IServiceASFichierBase. The refreshes follow a failed call as
// well, because the server's state may have changed before it failed; what the refreshes
// themselves raise reaches the caller.
void TGestionASFichierBase::AppelerPuisActualiser(const std::function<void(IServiceASFichierBase&)>& AAppel)
{
  IPtr<IServiceASFichierBase> LService = FServeur->GetService<IServiceASFichierBase>();
  try {
    AAppel(*LService);
  } catch (const Exception& E) {
    AfficherErreur(E);
  }
  ActualiserApresCommande();
}

void TGestionASFichierBase::FermerBase()
{
  AppelerPuisActualiser([](IServiceASFichierBase& S) { S.FermerBase(); });
}

void TGestionASFichierBase::Enregistrer()
{
  AppelerPuisActualiser([](IServiceASFichierBase& S) { S.EnregistrerBase(); });
}

void TGestionASFichierBase::EnregistrerSous()
{
  std::string LNom;
  if (!ChoisirFichierEnregistrerSous(false, FInfosBaseChargee.NomFichier, GestionASFichierBase_RS_TitreEnregistrerSous, LNom))
    return;
  // Capturing LNom by reference is sound because the call runs before AppelerPuisActualiser
  // returns.
  AppelerPuisActualiser([&LNom](IServiceASFichierBase& S) { S.EnregistrerBaseSous(LNom); });
}

void TGestionASFichierBase::CreerBase()
{
  TypeParametresGrilleNouvelleBase LParametres;
  // Without application information the grid starts from the defaults of LParametres.
  if (IPtr<IInformationApplication> LApplication = FServeur->GetInformationApplication())
    LParametres.InitSelonPays(LApplication->GetPaysDistribution(), LApplication->GetProduit());
  IPtr<IParametrageGrilleNouvelleBase> LGrille = TSingletonDictionnaireExtensions::Get<IParametrageGrilleNouvelleBase>(true);
  // No installed dialog and a cancelled dialog end the same way, before anything is closed.
  if (!LGrille || !LGrille->ParametrerGrilleNouvelleBase(LParametres))
    return;
  std::string LNom;
  if (!ChoisirNomEnregistrement(false, {}, RepertoireBaseCourante(), GestionASFichierBase_RS_TitreCreerBase, LNom))
    return;
  if (!ConfirmerCheminReseau(LNom))
    return;
  FermerBase();
  // The creation belongs to another service than the one AppelerPuisActualiser hands out, so its
  // sequence of call, error box and refresh is repeated here.
  IPtr<IServiceASFichierBaseHalvec> LService = FServeur->GetService<IServiceASFichierBaseHalvec>();
  try {
    LService->CreerBaseVide(LParametres, LNom);
  } catch (const Exception& E) {
    AfficherErreur(E);
  }
  ActualiserApresCommande();
}

void TGestionASFichierBase::CreerCopieDeLaBase()
{
  IPtr<IServiceASFichierBase> LService = FServeur->GetService<IServiceASFichierBase>();
  try {
    // The whole copy is held in the console's memory before the user is asked for a name.
    const std::vector<uint8_t> LOctets = LService->CreerCopieDeLaBase();
    std::string LNom;
    // The chooser is forced to the console's machine because the bytes are written here and not by
    // the server. The loaded base is unchanged, hence no refresh.
    if (!ChoisirFichierEnregistrerSous(true, {}, {}, LNom))
      return;
    // Written beside the target and renamed: a failed copy never leaves half a base.
    EcrireFichierAtomique(LNom, LOctets, 0644);
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
}

void TGestionASFichierBase::OuvrirBaseExemple(const TypeBaseExemple& ABase)
{
  std::string LNom;
  if (!ChoisirFichierEnregistrerSous(false, {}, I_GestionOuvertureBasesExemples_RS_EnregistrerSousBaseExemple, LNom))
    return;
  // An archive is first unpacked into LNom and that file is opened. A plain sample is loaded with
  // LNom as its save name, so the user works on the copy.
  if (ABase.EstUneArchive)
    (void)DecompacterEtOuvrir(ABase.NomFichier, LNom, true);
  else
    (void)ChargerFichierBase(ABase.NomFichier, LNom, true);
}

// True means that the archive was unpacked, whatever the opening then gave: OuvrirFichierBase
// shows its own failures, and its result is dropped.
bool TGestionASFichierBase::DecompacterEtOuvrir(const std::string& AArchive, const std::string& ANomBase, bool ABaseExemple)
{
  IPtr<IServiceASFichierBaseHalvec> LService = FServeur->GetService<IServiceASFichierBaseHalvec>();
  try {
    // The current base is closed before the unpacking, so it stays closed if the archive then
    // turns out to be unusable.
    FermerBase();
    if (LService->DecompacterArchiveBase(AArchive, ANomBase, FFournisseurInfosFichier->GetExtension())) {
      (void)OuvrirFichierBase(ANomBase, ABaseExemple);
      return true;
    }
  } catch (const EExceptionGestionFichierADistance& E) {
    (void)AfficherMessageSimple(true, E.Message, E.Titre(), gmInformation, {bmValider}, nullptr, false, true, emDefaut, {omHtml});
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
  return false;
}

bool TGestionASFichierBase::RecupererArchive(const std::string& AArchive, bool AZip)
{
  std::string LArchive = AArchive;
  std::error_code LErreur;
  // The overload with an error code does not raise for a path that cannot be examined: it answers
  // false, and the user is asked to choose.
  if (LArchive.empty() || !std::filesystem::exists(LArchive, LErreur)) {
    LArchive.clear();
    const TypeDefinitionsFiltre LFiltres = AZip
      ? TypeDefinitionsFiltre({{GestionASFichierBase_RS_FichiersArchives, ".zip"}}, false)
      : TypeDefinitionsFiltre({{GestionASFichierBase_RS_Archives, ".archs"}, {GestionASFichierBase_RS_Sauvegardes, ".sauvs"}}, true);
    if (!ChoisirFichierOuverture(LArchive, GestionASFichierBase_RS_ChoixUneArchiveRecuperer, {}, AZip ? ".zip" : ".archs", LFiltres))
      return false;
  }
  // The proposal keeps the archive's directory, and the chooser derives its starting directory
  // from it: "/d/Lycee.zip" proposes "/d/Lycee_Archive.bvn" and opens in "/d/".
  const std::string LPropose = NomBaseProposeePourArchive(LArchive, FFournisseurInfosFichier->GetExtension());
  std::string LNom;
  if (!ChoisirFichierEnregistrerSous(false, LPropose, {}, LNom))
    return false;
  return DecompacterEtOuvrir(LArchive, LNom, false);
}

void TGestionASFichierBase::DechiffrerSeulement()
{
  std::string LSource;
  const TypeDefinitionsFiltre LFiltres({{GestionASFichierBase_RS_Sauvegardes, ".sauvs"}, {GestionASFichierBase_RS_Archives, ".archs"}},
                                       true);
  const std::string LExtension = FFournisseurInfosFichier->GetExtension();
  if (!ChoisirFichierOuverture(LSource, GestionASFichierBase_RS_DechiffrerSauvegardeOuArchive, {},
                               LExtension.size() > 1 ? LExtension.substr(1) : LExtension, LFiltres))
    return;
  // The filter of the chooser does not bind the user, so the extension of the chosen name is
  // checked before a target is asked for.
  if (!EstExtensionArchiveChiffree(ExtensionDe(LSource))) {
    AfficherInformation(Const_NetBase_RS_FormatNonArchiveSecurisee, {});
    return;
  }
  // ChoisirNomEnregistrement would impose the base's extension and filter; the target here is a
  // ".zip", proposed beside the source.
  IPtr<IGUIChoixFichier> LChoix = FServeur->CreerChoixFichierServeur(false, COptionsChoixEnregistrement);
  if (!LChoix) {
    AfficherInformation(GestionServeurAdministre_RS_AucunChoixFichierInstalle, {});
    return;
  }
  std::string LCible;
  if (!LChoix->ChoisirFichierPourEnregistrer(LCible, false, {}, "", RepertoireDe(LSource), ".zip", TypeDefinitionsFiltre()))
    return;
  IPtr<IServiceASFichierBase> LService = FServeur->GetService<IServiceASFichierBase>();
  try {
    // Source and target are passed as names, and the service does the work. The loaded base is not
    // touched, so no refresh follows.
    LService->DechiffrerArchiveBase(LSource, LCible);
  } catch (const EExceptionGestionFichierADistance& E) {
    (void)AfficherMessageSimple(true, E.Message, E.Titre(), gmInformation, {bmValider}, nullptr, false, true, emDefaut, {omHtml});
  } catch (const Exception& E) {
    AfficherInformation(E.Message, {});
  }
}

// The whole sequence is guarded, so an absent service is shown like any other failure. The base
// itself does not change, hence no refresh.
void TGestionASFichierBase::FabriquerArchiveLocale(bool AArchiveSimple)
{
  try {
    std::string LNom;
    TypeFichiersAnnexesArchives LAnnexes;
    IPtr<IInformationApplication> LApplication = FServeur->GetInformationApplication();
    if (!ChoisirFichierArchive(AArchiveSimple, FInfosBaseChargee.NomFichier, LApplication ? LApplication->GetProduit() : PVN_NONASSIGNE,
                               LNom, LAnnexes))
      return;
    // The annexes required by the server's family are added to those the user chose in the dialog.
    LAnnexes = LAnnexes + FFournisseurInfosFichier->GetFichiersAnnexesArchivesLocales();
    FServeur->GetService<IServiceASFichierBaseHalvec>()->FabriquerArchiveBaseLocale(LNom, LAnnexes);
  } catch (const Exception& E) {
    AfficherErreur(E);
  }
}

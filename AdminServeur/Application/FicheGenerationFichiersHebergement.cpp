/*
 * Asks for a hosting number and a destination folder, has the given generator write its files
 * there, then opens the folder or shows statistics. GenererFichiersHebergement is the entry point:
 * it creates the form, initialises it, shows it modally and reads the outcome from it. The work
 * happens in the validation click, which proposes a folder, lets the chooser change it, hides the
 * form, generates and sets the modal result. A folder made only for the proposal is removed, if
 * still empty, when the chooser is cancelled, another folder is taken or the generation throws.
 */
#include "AdminServeur/Application/FicheGenerationFichiersHebergement.h"

#include <filesystem>
#include <system_error>

#include "AdminServeur/Application/FrameMessageStatsHebergement.h"
#include "CommunProduits/Affichage/Controles/VnCheckBox.h"
#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Patience/VnMerePatience.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Fondation/Chemin.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Serialisation/ExceptionGestionFichierADistance.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Objet.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 440;
constexpr int HauteurClient = 150;
constexpr int Marge = 10;
constexpr int HauteurEdit = 22;
constexpr int HauteurCoche = 20;
constexpr int HauteurPanelBoutons = 26;
constexpr int LargeurBouton = 75;

// A path of a Windows server keeps its "\"; this machine's paths and the others use "/".
char SeparateurDe(const std::string& AChemin)
{
  // A path that mixes both separators counts as a "/" path, and so does a bare name.
  return AChemin.find('/') == std::string::npos && AChemin.find('\\') != std::string::npos ? '\\' : '/';
}

// "/data//" becomes "/data", while a lone "/" is kept because the loop stops at one character.
std::string SansSeparateurFinal(std::string AChemin)
{
  while (AChemin.size() > 1 && (AChemin.back() == '/' || AChemin.back() == '\\'))
    AChemin.pop_back();
  return AChemin;
}

// The folder that holds the path, without its final separator; empty for a bare name.
std::string DossierDe(const std::string& AChemin)
{
  // Works on the text alone, with either separator, so it also serves paths of another machine:
  // "/data/plan.db" gives "/data", and "/plan.db" gives "/".
  const size_t LSeparateur = AChemin.find_last_of("/\\");
  if (LSeparateur == std::string::npos)
    return {};
  return LSeparateur == 0 ? AChemin.substr(0, 1) : AChemin.substr(0, LSeparateur);
}

// The name is cut out first, so a dot in a folder's name is not taken for an extension. Only the
// last dot counts: "plan.v2.db" gives "plan.v2".
std::string NomSansExtension(const std::string& AChemin)
{
  const size_t LSeparateur = AChemin.find_last_of("/\\");
  std::string LNom = LSeparateur == std::string::npos ? AChemin : AChemin.substr(LSeparateur + 1);
  const size_t LPoint = LNom.find_last_of('.');
  if (LPoint != std::string::npos)
    LNom.erase(LPoint);
  return LNom;
}

// An empty folder gives the bare name, with no separator that would turn it into a path from the
// root.
std::string Joindre(const std::string& ADossier, const std::string& ANom)
{
  if (ADossier.empty())
    return ANom;
  std::string LDossier = SansSeparateurFinal(ADossier);
  // A root "/" still has its separator and must not get a second one. The separator is looked up
  // in ADossier, not in the trimmed copy: "C:\" trimmed to "C:" would no longer show that it uses
  // "\".
  if (LDossier.back() != '/' && LDossier.back() != '\\')
    LDossier += SeparateurDe(ADossier);
  return LDossier + ANom;
}

// The folder made here: the same when the chosen path names it, case and final separator aside;
// on this machine the disk says whether two spellings name one folder.
bool MemeDossier(const std::string& AChoisi, const std::string& ACree)
{
  std::error_code LErreur;
  // With both on disk, links and other spellings are resolved by the file system; an error counts
  // as two different folders.
  if (std::filesystem::exists(AChoisi, LErreur) && std::filesystem::exists(ACree, LErreur))
    return std::filesystem::equivalent(AChoisi, ACree, LErreur) && !LErreur;
  // When one of them cannot be found here, only the text is left to compare.
  int32_t LOrdre = 0;
  ComparerTexteSansCasse(SansSeparateurFinal(AChoisi), SansSeparateurFinal(ACree), LOrdre);
  return LOrdre == 0;
}

// Only an empty folder goes: anything put in it since it was made stays.
void RetirerDossierVide(const std::string& ADossier)
{
  // The error_code forms keep this from throwing inside the catch blocks that call it. On an error
  // is_empty gives false and the folder stays; remove is not recursive, so a file that arrives
  // after the test also keeps the folder.
  std::error_code LErreur;
  if (std::filesystem::is_directory(ADossier, LErreur) && std::filesystem::is_empty(ADossier, LErreur))
    std::filesystem::remove(ADossier, LErreur);
}
}  // namespace

TFicheGenerationFichiersHebergement::TFicheGenerationFichiersHebergement(TComponent* AOwner) : TVnSkinForm(AOwner, 1) {}

void TFicheGenerationFichiersHebergement::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheGenerationFichiersHebergement");
  SetPosition(poOwnerFormCenter);
  SetKeyPreview(true);
  SetMaximiser(false);
  SetClientSize(D(LargeurClient), D(HauteurClient));

  TVnSkinPanel* LPanelBoutons = CreerPanneauBoutons(this, this, D(HauteurPanelBoutons), D(Marge));
  // Ties the creation of a button to its click handler; the order of the calls sets the order on
  // screen.
  const auto Bouton = [&](const char* ANom, const std::string& ACaption, void (TFicheGenerationFichiersHebergement::*AClic)(TObject*)) {
    TVnButton* b = AjouterBoutonDialogue(this, LPanelBoutons, ANom, ACaption, D(LargeurBouton), D(3));
    b->OnClick = TNotifyEvent(this, AClic);
    return b;
  };
  // The first one aligned at the right is the rightmost.
  FBoutonValider = Bouton("FBoutonValider", FicheGenerationFichiersHebergement_RS_Valider.Texte(),
                          &TFicheGenerationFichiersHebergement::FBoutonValiderClick);
  FBoutonValider->SetDefault(true);
  FBoutonAnnuler = Bouton("FBoutonAnnuler", FicheGenerationFichiersHebergement_RS_Annuler.Texte(),
                          &TFicheGenerationFichiersHebergement::FBoutonAnnulerClick);
  FBoutonAnnuler->SetCancel(true);

  // Stacked from the top in the order made.
  int LRang = 0;
  // Each control gets a top below the previous one, 100, 200, 300 at 96 DPI, so that the top
  // alignment stacks them in call order. AHaut is the gap above in unscaled pixels. The parent is
  // set last, once position, margins and alignment are ready.
  const auto Empiler = [&](TControl* c, int AHaut) {
    c->SetTop(++LRang * D(100));
    c->SetAlignWithMargins(true);
    c->Margins().Definir(D(Marge), D(AHaut), D(Marge), 0);
    c->SetAlign(alTop);
    c->SetParent(this);
  };
  FLabelNumeroHebergement = Creer<TVnLabel>(this);
  FLabelNumeroHebergement->SetName("FLabelNumeroHebergement");
  FLabelNumeroHebergement->SetAutoSize(true);
  FLabelNumeroHebergement->SetCaption(FicheGenerationFichiersHebergement_RS_LabelNumeroH.Texte());
  Empiler(FLabelNumeroHebergement, Marge);

  FEditNumeroHebergement = Creer<TVnEdit>(this);
  FEditNumeroHebergement->SetName("FEditNumeroHebergement");
  FEditNumeroHebergement->SetHeight(D(HauteurEdit));
  Empiler(FEditNumeroHebergement, 3);

  FLabelExplications = Creer<TVnLabel>(this);
  FLabelExplications->SetName("FLabelExplications");
  FLabelExplications->SetAutoSize(true);
  FLabelExplications->SetCaption(FicheGenerationFichiersHebergement_RS_LabelExplications.Texte());
  Empiler(FLabelExplications, 3);
  // Wrapped once it has the form's width.
  FLabelExplications->SetWordWrap(true);

  FCBOuvrirDossier = Creer<TVnCheckBox>(this);
  FCBOuvrirDossier->SetName("FCBOuvrirDossier");
  FCBOuvrirDossier->SetHeight(D(HauteurCoche));
  FCBOuvrirDossier->SetCaption(FicheGenerationFichiersHebergement_RS_OuvrirDossier.Texte());
  // Checked at first, so a successful generation ends by opening the folder unless the user clears
  // the box.
  FCBOuvrirDossier->SetChecked(true);
  Empiler(FCBOuvrirDossier, 8);

  SetActiveControl(FEditNumeroHebergement);
}

// Has to be called before the dialog is shown: without a generator and a chooser, validating only
// cancels. AServeurLocal tells whether the database's path can be used on this machine's disk.
void TFicheGenerationFichiersHebergement::Initialiser(const IPtr<ITraitementGenerationFichiersHebergement>& AGenerateur,
                                                      const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, bool AAvecProgression,
                                                      bool AServeurLocal)
{
  FGenerateur = AGenerateur;
  FChoixRepertoire = AChoixRepertoire;
  FAvecProgression = AAvecProgression;
  FServeurLocal = AServeurLocal;
}

// The proposed folder lies beside the database file and is named after it, without its extension.
std::string TFicheGenerationFichiersHebergement::RepertoireParDefaut(const std::string& ACheminBase)
{
  return Joindre(DossierDe(ACheminBase),
                 Format(FicheGenerationFichiersHebergement_RS_NomRepertoireH.Texte(), {NomSansExtension(ACheminBase)}));
}

void TFicheGenerationFichiersHebergement::FBoutonAnnulerClick(TObject*) { SetModalResult(mrCancel); }

void TFicheGenerationFichiersHebergement::FBoutonValiderClick(TObject*)
{
  if (!FGenerateur || !FChoixRepertoire) {
    SetModalResult(mrCancel);
    return;
  }
  // The proposed destination. The console makes it only on its own disk: a remote server's
  // database path names the server's disk, where its chooser starts at the database's folder.
  const std::string LCheminBase = FGenerateur->GetNomFichierBase();
  std::string LRepertoire;
  std::string LRepertoireCree;
  // A relative path is refused as well: the folder would otherwise be made under the process's
  // current directory.
  if (FServeurLocal && EstCheminAbsolu(LCheminBase)) {
    const std::string LDefaut = RepertoireParDefaut(LCheminBase);
    std::error_code LErreur;
    if (std::filesystem::is_directory(LDefaut, LErreur)) {
      // An existing folder is proposed but not recorded in LRepertoireCree, so no later step
      // removes it.
      LRepertoire = LDefaut;
    } else if (std::filesystem::create_directory(LDefaut, LErreur) && !LErreur) {
      LRepertoire = LDefaut;
      // Recorded only when this click made the folder; this is what allows its removal later.
      LRepertoireCree = LDefaut;
    } else {
      // The folder could not be made, for lack of rights or because its parent is missing: the
      // chooser starts at the database's own folder.
      LRepertoire = DossierDe(LCheminBase);
    }
  } else {
    LRepertoire = DossierDe(LCheminBase);
  }

  // LRepertoire goes in as the starting folder and is read afterwards as the choice; an empty
  // choice counts as a cancellation.
  if (!FChoixRepertoire->ChoisirRepertoire(LRepertoire, false, FicheGenerationFichiersHebergement_RS_TitreChoixRepertoire.Texte(),
                                           FicheGenerationFichiersHebergement_RS_Valider.Texte()) ||
      LRepertoire.empty()) {
    if (!LRepertoireCree.empty())
      RetirerDossierVide(LRepertoireCree);
    SetModalResult(mrCancel);
    return;
  }
  if (!LRepertoireCree.empty() && !MemeDossier(LRepertoire, LRepertoireCree)) {
    RetirerDossierVide(LRepertoireCree);
    // Cleared so that the error handlers below do not deal with a folder that is no longer the
    // destination.
    LRepertoireCree.clear();
  }

  IPtr<IProgression> LProgression;
  if (FAvecProgression) {
    LProgression = CreerProgressionPatience(TVnPatienceOptions{VnPOInfinie}, "");
    LProgression->Afficher();
  }
  // Can be called several times, since the pointer is cleared after the first. It runs before each
  // message or question, so that the waiting window is not left over it.
  const auto FermerProgression = [&] {
    if (LProgression) {
      LProgression->Masquer();
      LProgression = nullptr;
    }
  };
  // The caller learns the outcome from the modal result alone, so every way out below has to set
  // one.
  Hide();
  // Stored before the outcome is known; the caller reads it only after a success.
  FRepertoireChoisi = LRepertoire;

  try {
    // Only the surrounding spaces are removed: whether the number is acceptable is left to the
    // generator.
    const std::string LNumero(Trim(FEditNumeroHebergement->GetText()));
    TArrayDetailFichierGenereH LDetails;
    // The first attempt does not ask to replace anything; files in the way come back as a status,
    // not as an exception, and lead to the question below.
    TypeStatutRetourGeneration LStatut = FGenerateur->GenererFichiers(LRepertoire, LNumero, false, LDetails);
    if (LStatut == SRG_FichiersExistants) {
      FermerProgression();
      if (DemanderConfirmation(FicheGenerationFichiersHebergement_RS_FichiersExistantsARemplacer.Texte(), "") != mrYes) {
        SetModalResult(mrCancel);
        return;
      }
      if (FAvecProgression) {
        // A new waiting window is needed, as the first was released before the question.
        LProgression = CreerProgressionPatience(TVnPatienceOptions{VnPOInfinie}, "");
        LProgression->Afficher();
      }
      // The same folder and number again, now with permission to replace; LStatut and LDetails
      // then describe this second run.
      LStatut = FGenerateur->GenererFichiers(LRepertoire, LNumero, true, LDetails);
    }
    FermerProgression();
    // Files still in the way after "replace" are no success to report.
    if (LStatut != SRG_OK) {
      SetModalResult(mrCancel);
      return;
    }
    // Handed to the form before the modal result, because the caller builds the statistics from
    // it.
    FDetails = LDetails;
    FGenerationReussie = true;
    SetModalResult(mrOk);
  } catch (const EExceptionGestionFichierADistance& E) {
    // The most specific type is caught first, as it alone brings a title for the message.
    FermerProgression();
    // Files already written before the failure keep the folder in place, since only an empty one
    // is removed.
    if (!LRepertoireCree.empty())
      RetirerDossierVide(LRepertoireCree);
    AfficherInformation(E.Message, E.Titre());
    SetModalResult(mrCancel);
  } catch (const Exception& E) {
    FermerProgression();
    if (!LRepertoireCree.empty())
      RetirerDossierVide(LRepertoireCree);
    AfficherInformation(E.Message, "");
    SetModalResult(mrCancel);
  } catch (const std::exception& E) {
    // Errors of the standard library, such as a failed allocation, carry only what() and no
    // Message.
    FermerProgression();
    if (!LRepertoireCree.empty())
      RetirerDossierVide(LRepertoireCree);
    AfficherInformation(E.what(), "");
    SetModalResult(mrCancel);
  }
}

bool GenererFichiersHebergement(const IPtr<ITraitementGenerationFichiersHebergement>& AGenerateur,
                                const IPtr<IGUIChoixRepertoire>& AChoixRepertoire, const std::string& ANomFichier, bool AAvecProgression,
                                bool AAfficherStatistiques, bool AServeurLocal)
{
  // Nothing to generate with, so no dialog is shown.
  if (!AGenerateur)
    return true;
  // Without a chooser the number would be typed for nothing.
  if (!AChoixRepertoire) {
    AfficherInformation(GestionServeurAdministre_RS_AucunChoixFichierInstalle.Texte(), "");
    return true;
  }
  // Owned by this function: the form lives until the return, which lets its details and chosen
  // folder be read after ShowModal.
  TObjetPossede<TFicheGenerationFichiersHebergement> LFiche = CreerPossede<TFicheGenerationFichiersHebergement>(nullptr);
  LFiche->SetCaption(Format(FicheGenerationFichiersHebergement_RS_TitreFenetre.Texte(), {ANomFichier}));
  LFiche->Initialiser(AGenerateur, AChoixRepertoire, AAvecProgression, AServeurLocal);
  if (LFiche->ShowModal() != mrOk)
    return true;
  // Opening the folder takes precedence: the statistics appear only when the box is cleared and
  // the caller asked for them.
  if (LFiche->GetGenerationReussie() && LFiche->CBOuvrirDossier()->GetChecked() && !LFiche->GetRepertoireChoisi().empty()) {
    // The explorer receives the path of the file inside the chosen folder, not the folder alone.
    AChoixRepertoire->OuvrirExplorateur(Joindre(LFiche->GetRepertoireChoisi(), ANomFichier));
  } else if (AAfficherStatistiques) {
    // The per-file details are first turned into lines, then into the message shown under the
    // success title.
    AfficherAvertissementAvecTitre(
      TFrameMessageStatsHebergement::ConstruireMessage(TFrameMessageStatsHebergement::LignesDepuisDetails(LFiche->GetDetails()), 0),
      FicheGenerationFichiersHebergement_RS_GenerationReussie.Texte());
  }
  return true;
}

/*
 * Shows a trace in a window and, on request, writes the old and the new one to temporary files for
 * a diff program. Afficher creates the form, fills it, hands it the old trace if there is one,
 * then shows it; nothing keeps a pointer to the form, which asks to be freed when it closes. A
 * comparison fills the argument model with the file names and captions and passes it to the
 * launcher. The form owns the two files and deletes them before the next comparison, on failure
 * and in its destructor.
 */
#include "CommunProduits/Affichage/Debogage/VnEcranTrace.h"

#include <unistd.h>

#include <fstream>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/TypesBoutonsDialogue.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnSpellRichEdit.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "Plateforme/Processus/Processus.h"
#include "Plateforme/Registre/Registre.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
// At 96 DPI.
constexpr int LargeurClient = 587;
constexpr int HauteurClient = 450;
constexpr int TailleMinimale = 100;
constexpr int MargeInterieure = 5;
constexpr int HauteurPanelBouton = 39;
constexpr int LargeurBtnComparer = 77;
constexpr int LargeurBtnFermer = 69;
constexpr int Espacement = 8;

constexpr const char* ClefOutilComparaison = "Software\\Varneth\\OutilComparaison";

// The programs looked for when the setting is absent, with the arguments each takes for a
// comparison of two captioned files.
const std::vector<TOutilComparaison>& OutilsConnus()
{
  // Each marker is an argument of its own, so a caption with a space in it, such as Ancienne
  // trace, reaches the program whole.
  static const std::vector<TOutilComparaison> LOutils = {
    {"meld", {"--label", "%3", "--label", "%4", "%1", "%2"}},
    {"kdiff3", {"--L1", "%3", "--L2", "%4", "%1", "%2"}},
  };
  return LOutils;
}

// "a b  c" -> {"a", "b", "c"}: the plain string form of the setting, no quoting.
std::vector<std::string> DecouperArguments(const std::string& ATexte)
{
  std::vector<std::string> LArguments;
  size_t i = 0;
  while (i < ATexte.size()) {
    while (i < ATexte.size() && (ATexte[i] == ' ' || ATexte[i] == '\t'))
      ++i;
    size_t LFin = i;
    while (LFin < ATexte.size() && ATexte[LFin] != ' ' && ATexte[LFin] != '\t')
      ++LFin;
    // False only when blanks end the text: for "a b " the last pass skips the final blank, finds
    // LFin equal to i and adds nothing.
    if (LFin > i)
      LArguments.push_back(ATexte.substr(i, LFin - i));
    i = LFin;
  }
  return LArguments;
}

void EcrireTraceUtf8(const std::string& AChemin, const std::string& ATexte)
{
  // The file was created exclusively with the user's rights alone: truncating keeps them.
  std::ofstream LFlux(AChemin, std::ios::binary | std::ios::trunc);
  // The UTF-8 byte order mark goes first so that the encoding can be recognised; an empty trace
  // leaves an empty file.
  if (!ATexte.empty())
    LFlux << "\xEF\xBB\xBF" << ATexte;
  // Flushed before the test, so that a failed write, on a full disk for instance, is seen here and
  // not after the program has started.
  LFlux.flush();
  if (!LFlux)
    LeverErreurSysteme("write", errno);
}
}  // namespace

TOutilComparaison LireOutilComparaison()
{
  TClefRegistre LClef;
  std::string LExecutable;
  if (TClefRegistre::Ouvrir(HKEY_CURRENT_USER, ClefOutilComparaison, false, LClef) == ERROR_SUCCESS &&
      LClef.LireChaine("Executable", LExecutable) == ERROR_SUCCESS && !LExecutable.empty()) {
    TOutilComparaison LOutil{LExecutable, {}};
    std::string LTexte;
    // The text form is read only when reading the list fails. A list that is read but empty goes
    // straight to the default below, without which the program would get no file names.
    if (LClef.LireListeChaines("Arguments", LOutil.Arguments) != ERROR_SUCCESS && LClef.LireChaine("Arguments", LTexte) == ERROR_SUCCESS)
      LOutil.Arguments = DecouperArguments(LTexte);
    if (LOutil.Arguments.empty())
      LOutil.Arguments = {"%1", "%2"};
    return LOutil;
  }
  for (const TOutilComparaison& LConnu : OutilsConnus()) {
    std::string LChemin = CheminProgramme(LConnu.Executable);
    if (!LChemin.empty())
      return {LChemin, LConnu.Arguments};
  }
  // An empty Executable is what DefinirAncienneTrace tests to keep the comparison hidden.
  return {};
}

std::vector<std::string> ArgumentsComparaison(const std::vector<std::string>& AModele, const std::string& AAncien,
                                              const std::string& ANouveau)
{
  // In the order of the markers: the digit less '1' is the index, so %1 takes the old file and %4
  // the new caption.
  const std::string LValeurs[] = {AAncien, ANouveau, VnEcranTrace_RS_AncienneTrace.Texte(), VnEcranTrace_RS_NouvelleTrace.Texte()};
  std::vector<std::string> LArguments;
  for (const std::string& LModele : AModele) {
    std::string LArgument;
    for (size_t i = 0; i < LModele.size(); ++i) {
      // Anything but % and a digit from 1 to 4 is copied as it stands, %5 and a final % included.
      // Replaced text is not scanned again, so a path that holds %2 stays whole. --old=%1 with
      // /tmp/a.log gives --old=/tmp/a.log.
      if (LModele[i] == '%' && i + 1 < LModele.size() && LModele[i + 1] >= '1' && LModele[i + 1] <= '4') {
        LArgument += LValeurs[LModele[i + 1] - '1'];
        ++i;
      } else {
        LArgument += LModele[i];
      }
    }
    LArguments.push_back(std::move(LArgument));
  }
  return LArguments;
}

TFicheTrace::TFicheTrace(TComponent* AOwner, const std::string& ACaption, const std::string& ATitreTrace)
    : TVnSkinForm(AOwner, 1), FCaption(ACaption), FTitreTrace(ATitreTrace)
{
  // The default launcher, until SetLanceur replaces it. Its result is dropped, so only an
  // exception tells the click handler that the start failed.
  FLanceur = [](const std::string& AExecutable, const std::vector<std::string>& AArguments) {
    (void)LancerViaShell(AExecutable, AArguments, "", "open", true, SW_SHOWNORMAL, true);
  };
}

TFicheTrace::~TFicheTrace() { SupprimerFichiersComparaison(); }

// Must have run before AjouterTrace or DefinirAncienneTrace, which use the controls created here
// without testing them.
void TFicheTrace::ConstruireFiche()
{
  // No name: several windows may be open together under one owner.
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetCaption(VnEcranTrace_RS_Patientez.Texte());
  SetResizeable(true);
  SetBorderWidth(1);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  Padding().Definir(D(MargeInterieure), D(MargeInterieure), D(MargeInterieure), D(MargeInterieure));
  TSizeConstraints LLimites = GetConstraints();
  LLimites.MinWidth = D(TailleMinimale);
  LLimites.MinHeight = D(TailleMinimale);
  SetConstraints(LLimites);
  SetPosition(poMainFormCenter);
  SetKeyPreview(true);

  FPanelBouton = Creer<TVnSkinPanel>(this);
  FPanelBouton->SetName("PanelBouton");
  FPanelBouton->SetCaption("");
  FPanelBouton->SetAlign(alBottom);
  FPanelBouton->SetHeight(D(HauteurPanelBouton));
  FPanelBouton->SetParent(this);

  FMemoTrace = Creer<TVnSpellRichEdit>(this);
  FMemoTrace->SetName("MemoTrace");
  FMemoTrace->SetAlign(alClient);
  FMemoTrace->SetAutoTrim(false);
  FMemoTrace->SetScrollBars(ssBoth);
  FMemoTrace->SetShowCharCount(false);
  FMemoTrace->SetShowCaption(true);
  FMemoTrace->SetParent(this);

  FBtnFermer = Creer<TVnButton>(this);
  FBtnFermer->SetName("BtnFermer");
  FBtnFermer->SetParent(FPanelBouton);
  FBtnFermer->SetWidth(D(LargeurBtnFermer));
  FBtnFermer->SetDefault(true);
  FBtnFermer->OnClick = TNotifyEvent(this, &TFicheTrace::BtnFermerClick);

  FBtnComparaisonTraces = Creer<TVnButton>(this);
  FBtnComparaisonTraces->SetName("BtnComparaisonTraces");
  FBtnComparaisonTraces->SetParent(FPanelBouton);
  FBtnComparaisonTraces->SetWidth(D(LargeurBtnComparer));
  FBtnComparaisonTraces->SetCaption(VnEcranTrace_RS_Comparer.Texte());
  FBtnComparaisonTraces->OnClick = TNotifyEvent(this, &TFicheTrace::BtnComparaisonTracesClick);

  FLabelTracesDifferentes = Creer<TVnLabel>(this);
  FLabelTracesDifferentes->SetName("LabelTracesDifferentes");
  FLabelTracesDifferentes->SetAutoSize(true);
  FLabelTracesDifferentes->SetParent(FPanelBouton);
  FLabelTracesDifferentes->SetCaption(VnEcranTrace_RS_TracesDifferentes.Texte());

  // Fermer at the right, Comparer before it, the label at the left; all centred in height.
  const int LLargeurPanel = D(LargeurClient) - 2 * D(MargeInterieure);
  // Placed from the right, within the padding. At 96 DPI the panel is 587 - 2 * 5 = 577 wide, so
  // Fermer starts at 577 - 69 = 508 and Comparer at 508 - 8 - 77 = 423.
  FBtnFermer->SetLeft(LLargeurPanel - FBtnFermer->GetWidth());
  FBtnComparaisonTraces->SetLeft(FBtnFermer->GetLeft() - D(Espacement) - FBtnComparaisonTraces->GetWidth());
  for (TVnButton* b : {FBtnFermer, FBtnComparaisonTraces}) {
    b->SetTop((D(HauteurPanelBouton) - b->GetHeight()) / 2);
    b->SetAnchors({akTop, akRight});
  }
  FLabelTracesDifferentes->SetLeft(0);
  FLabelTracesDifferentes->SetTop((D(HauteurPanelBouton) - FLabelTracesDifferentes->GetHeight()) / 2);

  SetCaption(FCaption);
  FMemoTrace->SetSpellCheckingVarne(false);
  FMemoTrace->SetCaption(FTitreTrace);
  FBtnFermer->SetCaption(VnBoiteDeDialogue_RS_Fermer.Texte());
  FLabelTracesDifferentes->SetVisible(false);
  FBtnComparaisonTraces->SetVisible(false);
  OnClose = TCloseEvent(this, &TFicheTrace::VnSkinFormClose);
}

void TFicheTrace::AjouterTrace(const std::string& ATexte)
{
  std::vector<std::string> LLignes = FMemoTrace->GetLines();
  LLignes.push_back(ATexte);
  FMemoTrace->SetLines(LLignes);
}

void TFicheTrace::DefinirAncienneTrace(const std::string& AAncienneTrace, const TOutilComparaison& AOutil)
{
  FAncienneTrace = AAncienneTrace;
  FOutil = AOutil;
  // Without a program the label stays hidden along with the button, so the window does not mention
  // the difference either.
  FLabelTracesDifferentes->SetVisible(!FOutil.Executable.empty());
  FBtnComparaisonTraces->SetVisible(FLabelTracesDifferentes->GetVisible());
}

void TFicheTrace::SupprimerFichiersComparaison()
{
  // The result of unlink is ignored: a file that is already gone is no error.
  for (const std::string& LFichier : FFichiersComparaison)
    unlink(LFichier.c_str());
  FFichiersComparaison.clear();
}

void TFicheTrace::BtnComparaisonTracesClick(TObject*)
{
  try {
    SupprimerFichiersComparaison();
    const std::string LDossier = DossierTemporaire();
    // Each name is recorded as soon as its file exists. If the second creation or a write throws,
    // the handler below still finds the first file and deletes it.
    FFichiersComparaison.push_back(CreerFichierTemporaire(LDossier, "Verificateur", ".log"));
    FFichiersComparaison.push_back(CreerFichierTemporaire(LDossier, "Verificateur", ".log"));
    EcrireTraceUtf8(FFichiersComparaison[0], FAncienneTrace);
    EcrireTraceUtf8(FFichiersComparaison[1], FMemoTrace->GetTexte());
    // The files stay after the launch, since the program may still be reading them.
    FLanceur(FOutil.Executable, ArgumentsComparaison(FOutil.Arguments, FFichiersComparaison[0], FFichiersComparaison[1]));
  } catch (const std::exception&) {
    // No program reads them: they go at once.
    SupprimerFichiersComparaison();
    Application->HandleException(this);
  }
}

void TFicheTrace::BtnFermerClick(TObject*)
{
  // A modal window ends through its ModalResult, which lets ShowModal return; one opened by Show
  // has no such loop and is closed directly.
  if (EstModale())
    SetModalResult(mrCancel);
  else
    Close();
}

void TFicheTrace::VnSkinFormClose(TObject*, TCloseAction& AAction) { AAction = caFree; }

void TAfficheurTraceFicheTrace::Afficher(const std::string& ATitreTrace, const std::string& ANouvelleTrace,
                                         const std::string& AAncienneTrace, uint8_t AMode)
{
  if (AMode == 0)
    return;
  // The owner destroys the window if it is still open when the owner goes. Application stands in
  // while there is no main form.
  TComponent* LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  auto* LFiche = Creer<TFicheTrace>(LProprietaire, FTitre, ATitreTrace);
  if (FLanceur)
    LFiche->SetLanceur(FLanceur);
  LFiche->AjouterTrace(ANouvelleTrace);
  if (!AAncienneTrace.empty())
    LFiche->DefinirAncienneTrace(AAncienneTrace, FOutil);
  // Everything is set before this point because ShowModal returns only once the window has closed.
  if (AMode == 1)
    LFiche->Show();
  else
    LFiche->ShowModal();
}

IPtr<IAfficheurTrace> TFabriqueAfficheursTrace::CreerAfficheurTrace(const std::string& ANom)
{
  // A reference into the map: a new name gives an empty pointer, and the assignment below fills
  // the stored entry. The diff program is read when the displayer is created, so a later change of
  // the setting does not reach a name already requested.
  IPtr<IAfficheurTrace>& LAfficheur = FAfficheurs[ANom];
  if (!LAfficheur)
    LAfficheur = IPtr<IAfficheurTrace>(Creer<TAfficheurTraceFicheTrace>(ANom));
  return LAfficheur;
}

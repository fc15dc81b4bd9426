/*
 * Lays out one row per establishment (label above an edit, plus a browse button for folders) and
 * keeps a verdict for each row and for the whole table. A change in an edit runs the row's
 * Verifier, which sets FEstOK and ends in Conclure. Conclure recolours the label and calls the
 * row's callback, through which the table recomputes its own FEstOK and notifies its user. Records
 * are read by Initialiser and written back by Finaliser, matched by establishment number. Building
 * a table checks nothing: its verdict stays false until a row is verified or Activer is called.
 */
#include "AdminServeur/Bases/Utilitaires_AffichageExportVersENT.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Securite/UtilitairesUrl.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// Sizes before DPI scaling. The label (16) and the edit (22) stack inside a row of 40, which
// leaves 2 between one edit and the next label.
constexpr int HauteurSaisie = 40;
constexpr int GaucheSaisie = 40;
constexpr int HauteurLibelle = 16;
constexpr int HauteurEdit = 22;
constexpr int LargeurBouton = 28;
}  // namespace

// Moves two indexes inwards, then copies once. For two spaces, "ab", a space and a tab (size 6), d
// stops at 2 and f at 4, so substr(2, 2) gives "ab". A text of blanks alone brings d up to f, the
// second loop does not run, and the result is empty.
std::string SansBlancsAuxBords(const std::string& ATexte)
{
  size_t d = 0, f = ATexte.size();
  // The cast matters where char is signed: bytes from 0x80 up, such as those of an accented letter
  // in UTF-8, would compare as negative and be trimmed as blanks.
  while (d < f && static_cast<unsigned char>(ATexte[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(ATexte[f - 1]) <= ' ')
    --f;
  return ATexte.substr(d, f - d);
}

// ---- Entries --------------------------------------------------------------------------------

TSaisiePourUnEtablissement::TSaisiePourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop, uint32_t ANumeroEtablissement,
                                                       const std::string& AEtablissement, const std::string& AValeurInitiale,
                                                       std::function<void()> AFaireSurModification)
    : FEtab(ANumeroEtablissement), FAFaire(std::move(AFaireSurModification))
{
  // Scales to the parent's current PPI at construction; the bounds set below are computed once
  // from it.
  const auto D = [AParent](int v) { return ::AdapterAuDPI(v, AParent->GetCurrentPPI()); };
  FPanel = Creer<TVnSkinPanel>(AOwner);
  FPanel->SetBevelOuter(bvNone);
  FPanel->SetParent(AParent);
  FPanel->SetBounds(0, ATop, AParent->GetWidth(), D(HauteurSaisie));
  // Its colour tells the check's answer: the style must not take it back.
  FLabel = Creer<TVnLabelPoliceLibre>(FPanel);
  FLabel->SetParent(FPanel);
  // Indented by the same margin on both sides: unscaled, a panel 400 wide gives a label and an
  // edit at 40, each 320 wide.
  FLabel->SetBounds(D(GaucheSaisie), 0, FPanel->GetWidth() - 2 * D(GaucheSaisie), D(HauteurLibelle));
  FLabel->SetCaption(AEtablissement);
  TFont LPolice = FLabel->GetFont();
  LPolice.SetColor(clBlack);
  FLabel->SetFont(LPolice);
  FEdit = Creer<TVnEdit>(FPanel);
  FEdit->SetParent(FPanel);
  FEdit->SetBounds(D(GaucheSaisie), D(HauteurLibelle), FPanel->GetWidth() - 2 * D(GaucheSaisie), D(HauteurEdit));
  FEdit->SetText(AValeurInitiale);
  // Connected last, so the initial text set above cannot reach Verifier, which is still pure
  // virtual while this base constructor runs. The initial value is therefore unchecked and FEstOK
  // stays false.
  FEdit->OnChange = TNotifyEvent(this, &TSaisiePourUnEtablissement::EditChange);
}

TSaisiePourUnEtablissement::~TSaisiePourUnEtablissement()
{
  // Disconnected before the panel goes: the derived part is already destroyed here, so a late
  // change event would call a pure virtual Verifier.
  FEdit->OnChange = {};
  FPanel->Free();
}

void TSaisiePourUnEtablissement::EditChange(TObject*) { Verifier(); }

std::string TSaisiePourUnEtablissement::LaValeurSaisie() const { return SansBlancsAuxBords(FEdit->GetText()); }

void TSaisiePourUnEtablissement::SetLaValeurSaisie(const std::string& AValeur) { FEdit->SetText(SansBlancsAuxBords(AValeur)); }

int TSaisiePourUnEtablissement::Hauteur() const { return FPanel->GetHeight(); }

// Verifies again after switching, because the verdict depends on the enabled state: a disabled row
// counts as OK whatever it holds.
void TSaisiePourUnEtablissement::Activer(bool AActive)
{
  FPanel->SetEnabled(AActive);
  FEdit->SetEnabled(AActive);
  Verifier();
}

// Last step of each Verifier, which must set FEstOK first. ARaison is used only on failure, so
// callers may pass a reason even when the row is OK. The callback comes last because the table
// reads EstOK from inside it.
void TSaisiePourUnEtablissement::Conclure(const std::string& ARaison)
{
  TFont LPolice = FLabel->GetFont();
  LPolice.SetColor(FEstOK ? clBlack : clRed);
  FLabel->SetFont(LPolice);
  FLabel->SetHint(FEstOK ? std::string() : ARaison);
  FLabel->SetShowHint(!FEstOK);
  if (FAFaire)
    FAFaire();
}

TSaisieURLPourUnEtablissement::TSaisieURLPourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop,
                                                             uint32_t ANumeroEtablissement, const std::string& AEtablissement,
                                                             const std::string& AValeurInitiale,
                                                             std::function<void()> AFaireSurModification)
    : TSaisiePourUnEtablissement(AOwner, AParent, ATop, ANumeroEtablissement, AEtablissement, AValeurInitiale,
                                 std::move(AFaireSurModification))
{}

// Lower case serves only the prefix tests; the address is parsed as typed, so the case of its path
// is kept. The bare prefix with nothing after it is refused before parsing.
bool TSaisieURLPourUnEtablissement::EstUneURLValide(const std::string& AUrl)
{
  const std::string LMinuscules = MinusculesLocaleUtilisateur(AUrl);
  if (LMinuscules.empty() || LMinuscules.rfind("https://", 0) != 0 || LMinuscules == "https://")
    return false;
  TypeUrlDecomposee LUrl;
  if (!LUrl.TrySetUrlComplete(AUrl))
    return false;
  // Tests the parsed port, not the text: an address whose host is followed by :8443 passes the
  // prefix test and is refused here.
  return LUrl.PortTcp == 443;
}

// Picks between two reasons, so that an empty field is reported as missing and not as malformed.
void TSaisieURLPourUnEtablissement::Verifier()
{
  const std::string LValeur = LaValeurSaisie();
  FEstOK = !FEdit->GetEnabled() || EstUneURLValide(LValeur);
  Conclure(LValeur.empty() ? Utilitaires_AffichageExportVersENT_RS_URLObligatoire.Texte()
                           : Utilitaires_AffichageExportVersENT_RS_URLMalFormee.Texte());
}

TSaisiePathPourUnEtablissement::TSaisiePathPourUnEtablissement(TComponent* AOwner, TWinControl* AParent, int ATop,
                                                               uint32_t ANumeroEtablissement, const std::string& AEtablissement,
                                                               const std::string& AValeurInitiale,
                                                               const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                                                               std::function<void()> AFaireSurModification)
    : TSaisiePourUnEtablissement(AOwner, AParent, ATop, ANumeroEtablissement, AEtablissement, AValeurInitiale,
                                 std::move(AFaireSurModification)),
      FChoixDir(AChoixRepertoire)
{
  const auto D = [AParent](int v) { return ::AdapterAuDPI(v, AParent->GetCurrentPPI()); };
  // Takes the button and its gap out of the edit's width, so the row keeps its right edge.
  // Unscaled, with an edit 320 wide at 40: the edit shrinks to 287, the button starts at 40 + 287
  // + 5 = 332 and ends at 360, where the edit ended before.
  FEdit->SetWidth(FEdit->GetWidth() - D(LargeurBouton + 5));
  FBouton = Creer<TVnFlatBoutonImage>(FPanel);
  FBouton->AffecterSansImage();
  FBouton->SetCaption("...");
  FBouton->SetParent(FPanel);
  FBouton->SetBounds(FEdit->GetLeft() + FEdit->GetWidth() + D(5), FEdit->GetTop(), D(LargeurBouton), FEdit->GetHeight());
  FBouton->OnClick = TNotifyEvent(this, &TSaisiePathPourUnEtablissement::BoutonClick);
}

void TSaisiePathPourUnEtablissement::Verifier()
{
  const std::string LValeur = LaValeurSaisie();
  // The order of the tests spares the folder check for a disabled or empty row. Without a chooser
  // object, a filled and enabled row fails and shows the inaccessible reason. Since this runs on
  // each change of the text, the access test is repeated while the user types.
  FEstOK = !FEdit->GetEnabled() || (!LValeur.empty() && FChoixDir && FChoixDir->TesterAcces(LValeur, true));
  Conclure(LValeur.empty() ? Utilitaires_AffichageExportVersENT_RS_RepertoireObligatoire.Texte()
                           : Utilitaires_AffichageExportVersENT_RS_RepertoireInaccessible.Texte());
}

void TSaisiePathPourUnEtablissement::Activer(bool AActive)
{
  // The button belongs to this class alone, so it is switched here; the base call then handles the
  // panel and the edit and ends with the verification.
  FBouton->SetEnabled(AActive);
  TSaisiePourUnEtablissement::Activer(AActive);
}

// The current text is handed to the chooser and the same variable brings back the chosen folder.
// When the choice returns false, the edit is left as it was.
void TSaisiePathPourUnEtablissement::BoutonClick(TObject*)
{
  std::string LDossier = FEdit->GetText();
  if (FChoixDir && FChoixDir->ChoisirRepertoire(LDossier, false, Utilitaires_AffichageExportVersENT_RS_ExporterDans.Texte(), ""))
    FEdit->SetText(LDossier);
}

// ---- Tables ---------------------------------------------------------------------------------

TTableauSaisiePourLesEtablissements::TTableauSaisiePourLesEtablissements(const IPtr<IExportKltVersENT>& AInfoExportENT,
                                                                         std::function<void()> AFaireSiChange)
    : FInfoExportENT(AInfoExportENT), FAFaireSiChange(std::move(AFaireSiChange))
{}

// The true set here lasts only for a table without rows. Otherwise each row's Activer calls back
// into Verifier, which recomputes the verdict. The user's callback thus runs once per row, the
// early calls seeing later rows still in their previous state.
void TTableauSaisiePourLesEtablissements::Activer(bool AActive)
{
  FEstOK = true;
  for (const auto& s : FSaisies)
    s->Activer(AActive);
}

// One OK row is enough for the table to be OK. With three rows of which one is OK, the result is
// true; with no rows it is false. Rows that fail are dealt with one by one in FinaliserSelon.
void TTableauSaisiePourLesEtablissements::Verifier()
{
  FEstOK = false;
  for (const auto& s : FSaisies)
    FEstOK = FEstOK || s->EstOK();
  if (FAFaireSiChange)
    FAFaireSiChange();
}

void TTableauSaisiePourLesEtablissements::FinaliserSelon(const std::string& ASocleENT, bool AExportActif,
                                                         TExportsParEtablissement& AExports, bool AURL)
{
  for (const auto& s : FSaisies) {
    // Looked up with find so that an establishment without a record is skipped; operator[] would
    // add an empty record to the caller's map.
    const auto LPos = AExports.find(s->NumeroEtablissement());
    if (LPos == AExports.end())
      continue;
    TypeExportationNewPourENT& E = LPos->second;
    // EstOK alone does not prove a destination, since a disabled row is OK even when empty; hence
    // the test on the text. For folders, a disabled row is not valid either: its record is written
    // inactive with an empty folder.
    const bool LValide = s->EstOK() && (AURL || s->Edit()->GetEnabled()) && !s->LaValeurSaisie().empty();
    const std::string LValeur = LValide ? s->LaValeurSaisie() : std::string();
    E.Partenaire = ASocleENT;
    E.TousEtabsEnsembles = false;
    E.ExportActif = AExportActif && LValide;
    // Only the field of this table's kind is written; the other one keeps what the record held.
    E.Destination = AURL ? ED_URL : ED_Chemin;
    (AURL ? E.URL : E.Chemin) = LValeur;
  }
}

TTableauSaisieURLPourLesEtablissements::TTableauSaisieURLPourLesEtablissements(TComponent* AOwner, TWinControl* AParent, int AHauteur,
                                                                               const IPtr<IExportKltVersENT>& AInfoExportENT,
                                                                               std::function<void()> AFaireSiChange)
    : TTableauSaisiePourLesEtablissements(AInfoExportENT, std::move(AFaireSiChange))
{
  // FHauteur is the running top of the next row, starting from the caller's offset. Unscaled, from
  // 10 with three rows: tops at 10, 50 and 90, and Hauteur() then returns 130, the bottom of the
  // last row and not the table's own height.
  FHauteur = AHauteur;
  for (uint32_t n : FInfoExportENT->GetNumerosEtablissements()) {
    // The callback captures this table, which therefore must stay at its address while its rows
    // live; the deleted copy operations keep to that.
    FSaisies.push_back(std::make_unique<TSaisieURLPourUnEtablissement>(AOwner, AParent, FHauteur, n, FInfoExportENT->GetNomEtablissement(n),
                                                                       "", [this] { Verifier(); }));
    FHauteur += FSaisies.back()->Hauteur();
  }
}

// A row whose establishment has no record keeps its present text.
void TTableauSaisieURLPourLesEtablissements::Initialiser(const TExportsParEtablissement& AExports)
{
  for (const auto& s : FSaisies)
    if (const auto LPos = AExports.find(s->NumeroEtablissement()); LPos != AExports.end())
      s->SetLaValeurSaisie(LPos->second.URL);
}

void TTableauSaisieURLPourLesEtablissements::Finaliser(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports)
{
  FinaliserSelon(ASocleENT, AExportActif, AExports, true);
}

TTableauSaisiePathPourLesEtablissements::TTableauSaisiePathPourLesEtablissements(TComponent* AOwner, TWinControl* AParent, int AHauteur,
                                                                                 const IPtr<IExportKltVersENT>& AInfoExportENT,
                                                                                 const IPtr<IGUIChoixRepertoire>& AChoixRepertoire,
                                                                                 std::function<void()> AFaireSiChange)
    : TTableauSaisiePourLesEtablissements(AInfoExportENT, std::move(AFaireSiChange))
{
  // Same stacking as in the address table; each row also receives the shared folder chooser.
  FHauteur = AHauteur;
  for (uint32_t n : FInfoExportENT->GetNumerosEtablissements()) {
    FSaisies.push_back(std::make_unique<TSaisiePathPourUnEtablissement>(
      AOwner, AParent, FHauteur, n, FInfoExportENT->GetNomEtablissement(n), "", AChoixRepertoire, [this] { Verifier(); }));
    FHauteur += FSaisies.back()->Hauteur();
  }
}

void TTableauSaisiePathPourLesEtablissements::Initialiser(const TExportsParEtablissement& AExports)
{
  for (const auto& s : FSaisies)
    if (const auto LPos = AExports.find(s->NumeroEtablissement()); LPos != AExports.end())
      s->SetLaValeurSaisie(LPos->second.Chemin);
}

// False selects the folder side of FinaliserSelon: the ED_Chemin kind, the Chemin field and the
// refusal of disabled rows.
void TTableauSaisiePathPourLesEtablissements::Finaliser(const std::string& ASocleENT, bool AExportActif, TExportsParEtablissement& AExports)
{
  FinaliserSelon(ASocleENT, AExportActif, AExports, false);
}

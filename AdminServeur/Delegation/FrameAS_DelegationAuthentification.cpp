/*
 * Runs the administration page for login delegations: a list of configurations grouped by
 * protocol, a grid that gives each login mode or space one protocol, and the service certificate.
 * The reference state lives in the adapter obtained from the administered entity; Actualiser
 * copies its parameters into the frame, refills the table from that copy and reads the
 * assignments, and the column objects paint from the result. Edits travel the other way, from a
 * cell, a row button or a dialog to a method of the page and on to the adapter. A refresh
 * requested while a dialog is open is noted rather than run, for FinDialogue to carry out.
 */
#include "AdminServeur/Delegation/FrameAS_DelegationAuthentification.h"

#include <sys/stat.h>

#include <algorithm>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/I_MonsieurFiche.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnFlatBoutonImage.h"
#include "CommunProduits/Affichage/Fiches/VnGroupBox.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeLibelles.h"
#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/VnDrawBoutons.h"
#include "CommunProduits/Chiffrement/SecuriteWindows.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/Hexa.h"
#include "CommunProduits/Fondation/ProcessusExterne.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Parametres/InformationApplication.h"
#include "CommunProduits/Securite/MagasinsCertificats.h"
#include "CommunProduits/Securite/TestCertificatServeur.h"
#include "Plateforme/Systeme/Format.h"

namespace
{
// Geometry at 96 dpi.
constexpr int Marge = 8;
// The check and caption widths are what ListeResize sets aside; the name and protocol widths are
// its minimums, below which those columns do not shrink.
constexpr int LargeurColonneActif = 50;
constexpr int LargeurColonneNom = 350;
constexpr int LargeurColonneModes = 200;
constexpr int LargeurColonneProtocole = 100;
constexpr int HauteurCertificat = 96;
constexpr TypeCodeChar GlypheConfigurer = 0xF013;
constexpr TypeCodeChar GlypheAide = 0xF128;
// Column group shared by the protocol columns and the "none" column. The caption column takes the
// next number, which puts it in a group of its own.
constexpr int32_t IdGroupeDelegations = 1;
// The console's own certificate-import mode, started elevated.
constexpr const char* ParametreImportCertificat = "IMPORT_CERTIFICAT";

// PourChaqueProtocole includes both ends, and a value above the last one is treated as having
// neither heading nor assignment. The page therefore depends on the order of the enumerators.
constexpr TypeDelegationAuthentification PremierProtocole = daCAS;
constexpr TypeDelegationAuthentification DernierProtocole = daOidc;

// Visits the protocols in enumeration order. A return inside the lambda only moves on to the next
// protocol, while an exception leaves the loop, which ChoisirCertificat uses to stop at the first
// refusal.
template <class F>
void PourChaqueProtocole(F AFaire)
{
  for (int p = PremierProtocole; p <= DernierProtocole; ++p)
    AFaire(static_cast<TypeDelegationAuthentification>(p));
}

// The counts of rows and of selected rows say nothing on these short lists.
void MasquerCompteurs(TVnSkinListe* AListe)
{
  if (AListe->LibelleExtraction())
    AListe->LibelleExtraction()->SetVisible(false);
  if (AListe->LibelleSelection())
    AListe->LibelleSelection()->SetVisible(false);
}

// A protocol is usable as soon as it may serve one login mode or one space. With both sets empty
// it gets neither a heading in the list nor a column in the grid.
bool AutoriseQuelqueChose(const TGestionASDelegationsAuthentification& ADelegations, TypeDelegationAuthentification AProtocole)
{
  return !(ADelegations.GetModesDeLoginPossibles(AProtocole) == TypeModesDeLogin{}) ||
    !(ADelegations.GetEspacesPossibles(AProtocole) == TypeOrdinauxEspaces{});
}
}  // namespace

// One wording for the heading row, its band in the list and the titles of the edit dialogs.
std::string TypeAffParametreDelegation::StrProtocole() const
{
  return Format(Glossaire_CP_DelegationAuthentification_RS_Protocole_S, {NomDelegationAuthentification(FProtocole)});
}

// ---- The delegations table ---------------------------------------------------------------------

TTableAffParametreDelegation::TTableAffParametreDelegation(TFrameASDelegationAuthentification* AFrame) : FFrame(AFrame)
{
  // The fields are designated by strings, so renaming a member of the row record means changing
  // its name here as well; the compiler will not point it out.
  DefinirChamps("FNumeroPere", "", "", "FEstDeploye", "FChampTri", "FVisible");
}

// Fills in two passes: the headings come first because the configurations need their article
// numbers as parents. With one CAS heading and two CAS configurations, the latter get FIndice 0
// and 1 and both carry the heading's article in FNumeroPere. FArticlesConfigurations keeps the
// order of AParametres, which PlacerBoutons uses to hand out the buttons.
void TTableAffParametreDelegation::Remplir(const std::vector<TypeGestionParametreDelegationAuth>& AParametres,
                                           const TGestionASDelegationsAuthentification& ADelegations)
{
  Vider();
  // Emptied together with the rows: numbers kept from the previous fill could attach a
  // configuration to a heading that is gone.
  FArticlesConfigurations.clear();
  FArticlesProtocoles = {};
  PourChaqueProtocole([&](TypeDelegationAuthentification P) {
    if (!AutoriseQuelqueChose(ADelegations, P))
      return;
    TypeAffParametreDelegation L;
    L.FProtocole = P;
    L.FEstDeploye = true;
    // Adding is open at first; the second pass withdraws it where a single configuration is
    // allowed and already exists.
    L.FAjoutPossible = true;
    L.FNom = L.StrProtocole();
    // A protocol skipped above keeps 0, the value that means "no parent" below.
    FArticlesProtocoles[P] = Ajouter(L);
  });
  for (size_t i = 0; i < AParametres.size(); ++i) {
    const TypeGestionParametreDelegationAuth& LParametre = AParametres[i];
    TypeAffParametreDelegation L;
    L.FProtocole = LParametre.Protocole;
    // The bound is tested before the array is indexed. A configuration whose protocol has no
    // heading is still added, with 0 as its parent.
    L.FNumeroPere = LParametre.Protocole <= DernierProtocole ? FArticlesProtocoles[LParametre.Protocole] : 0;
    L.FNom = LParametre.Nom;
    L.FIndice = static_cast<int32_t>(i);
    FArticlesConfigurations.push_back(Ajouter(L));
    TypeAffParametreDelegation* LPere = nullptr;
    // For a protocol limited to one configuration, the first one met removes the heading's plus
    // button. The test of FAjoutPossible spares a second update if another configuration follows.
    if (L.FNumeroPere != 0 && !ADelegations.PlusieursConfigurationsPossibles(L.FProtocole) && TrouverArticle(L.FNumeroPere, LPere) &&
        LPere->FAjoutPossible) {
      TypeAffParametreDelegation LCopie = *LPere;
      LCopie.FAjoutPossible = false;
      (void)Modifier(L.FNumeroPere, LCopie);
    }
  }
  RafraichirClassementAffichage();
  Retrier();
}

// Only headings form a group band. For a configuration or an unknown article the answer is false
// and AInfo is left untouched.
bool TTableAffParametreDelegation::GetInfoCumul(uint32_t ANumero, TypeInfoCumul& AInfo)
{
  TypeAffParametreDelegation* L = nullptr;
  if (!TrouverArticle(ANumero, L) || !L->EstProtocole())
    return false;
  // The row's article stays in the record: the columns complete it by that number.
  const uint32_t LArticle = AInfo.NumeroArticle;
  AInfo.CreateLevel(L->FEstDeploye, 1, 2, dcLigne);
  AInfo.NumeroArticle = LArticle;
  return true;
}

// The requested column is ignored, so a sort asked from the check column also orders the rows by
// name.
bool TTableAffParametreDelegation::ComparerSurColonneT(const TypeAffParametreDelegation& A, const TypeAffParametreDelegation& B,
                                                       int32_t AColonne, int32_t& AResultat)
{
  // Siblings by name, as the list shows them.
  AResultat = ComparerTextesCollation(A.FNom, B.FNom, fcComplete);
  (void)AColonne;
  return true;
}

// ---- Columns of the delegations list ---------------------------------------------------------------

void TInfoColonneParametreDelegation::CreatePrm(TFrameASDelegationAuthentification* AFrame, TTableAffParametreDelegation* ATable,
                                                const std::string& ANomColonne, int32_t ALargeur, int32_t AIndex)
{
  // Stored before CreateTitre receives the list: the drawing code uses the frame and the table
  // without testing them, so they must be set before the column can be painted.
  FFrame = AFrame;
  FTableAffParametreDelegation = ATable;
  FIndex = AIndex;
  CreateTitre(AFrame->ListeParametresDelegations(), {}, ANomColonne, ANomColonne, ANomColonne, ALargeur, "", true, nullptr);
  // Only the check column accepts an edit in the cell; the rest of a configuration is changed in
  // the dialog opened by the row's button.
  SetEditable(AIndex == 0);
}

// Goes from the grid row to its article, then to the record, then to the configuration. If the row
// has no article, or the article is no longer in the table, nothing is drawn.
void TInfoColonneParametreDelegation::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  uint32_t LArticle = 0;
  TypeAffParametreDelegation* LLigne = nullptr;
  if (!LGrille || !LGrille->ArticleDeLigne(ARow, LArticle, false) || !FTableAffParametreDelegation->TrouverArticle(LArticle, LLigne))
    return;
  // Null for a protocol heading, which therefore shows no check.
  const TypeGestionParametreDelegationAuth* LConfiguration = FFrame->ConfigurationDeLigne(*LLigne);
  if (FIndex == 0) {
    // The background is filled in both cases; an inactive configuration stops there, an active one
    // gets the picture over it.
    LGrille->FillStdCell(ARect, AState);
    if (LConfiguration && LConfiguration->Actif)
      (void)LGrille->DrawPicCell(ARect, FFrame->ImageCoche(), AState, taCenter, taVerticalCenter, "", taLeftJustify, {}, clNone, bsClear);
    return;
  }
  // Not editable in place, but not disabled either: the configure button edits it.
  TListKltDrawState LEtat = AState;
  LEtat.Exclure(gdNotEditable);
  (void)LGrille->DrawStdCell(ARect, LLigne->FNom, LEtat);
  // PlacerBoutons leaves the buttons hidden, and drawing the name cell is what puts a row's button
  // in place. A heading has no button and keeps its name alone.
  if (TDrawButton* LBouton = FFrame->BoutonDeLigne(LArticle))
    (void)LGrille->PlacerDrawControl(LBouton, ARect, 1, false, 2);
}

// Supplies the caption of a heading's band and, while another configuration may be added, its plus
// button. A click on that button arrives in ListeParametresDelegationsBoutonCumulClick.
bool TInfoColonneParametreDelegation::CompleterInfosCumul(uint32_t ANumero, TypeInfoCumul& AInfosCumul, TypeInfosCell&)
{
  TypeAffParametreDelegation* LLigne = nullptr;
  if (!FTableAffParametreDelegation->TrouverArticle(ANumero, LLigne) || !LLigne->EstProtocole())
    return false;
  AInfosCumul.DessinCumul = dcLigne;
  AInfosCumul.Texte = LLigne->StrProtocole();
  // Cleared first, so that buttons already present in the record do not add up with the plus.
  AInfosCumul.BoutonsCumul.clear();
  if (LLigne->FAjoutPossible)
    AInfosCumul.BoutonsCumul.push_back(bcPlus);
  return true;
}

// Treats the edit request as a click: the check is toggled at once and AContinuerEdition is false,
// so no editor follows. On a heading BasculerActif finds no configuration and changes nothing.
void TInfoColonneParametreDelegation::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                                bool& AContinuerEdition)
{
  AToucheFinale = tvAucune;
  AContinuerEdition = false;
  uint32_t LArticle = 0;
  if (FIndex == 0 && GetKltStringList() && GetKltStringList()->ArticleDeLigne(ARow, LArticle, false))
    FFrame->BasculerActif(LArticle);
}

// ---- Columns of the assignment grid ------------------------------------------------------------------

void TInfoColonneModeLoginEspace::CreateLog(TFrameASDelegationAuthentification* AFrame, const std::string& ANomColonne)
{
  FFrame = AFrame;
  CreateTitre(AFrame->ListeAffectations(), {}, ANomColonne, ANomColonne, ANomColonne, LargeurColonneModes, "", true, nullptr);
}

void TInfoColonneModeLoginEspace::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  // Lines are numbered after the header rows. With the two that ConstruireGrille sets, grid row 3
  // gives index 1, the second assignment; a header row gives a negative index and is not drawn
  // here.
  const int32_t LIndex = ARow - FFrame->ListeAffectations()->FixedRows();
  if (GetKltStringList() && LIndex >= 0 && LIndex < static_cast<int32_t>(FFrame->Affectations().size()))
    (void)GetKltStringList()->DrawStdCell(ARect, FFrame->Affectations()[static_cast<size_t>(LIndex)].NomEspace, AState);
}

// Also serves the "none" column, created with daAucune: it is drawn and clicked like the others,
// with no special case in this class.
void TInfoColonneDelegation::CreateDlg(TFrameASDelegationAuthentification* AFrame, const std::string& ANomColonne,
                                       TypeDelegationAuthentification AProtocole)
{
  FFrame = AFrame;
  FProtocole = AProtocole;
  CreateTitre(AFrame->ListeAffectations(), {}, ANomColonne, ANomColonne, ANomColonne, LargeurColonneProtocole, "", true, nullptr);
  // Opens the column as a whole; EstCelluleAffectationEditable then decides cell by cell, both for
  // drawing and for clicks.
  SetEditable(true);
}

void TInfoColonneDelegation::DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState)
{
  TVarneListe* LGrille = GetKltStringList();
  const int32_t LIndex = ARow - FFrame->ListeAffectations()->FixedRows();
  if (!LGrille || LIndex < 0 || LIndex >= static_cast<int32_t>(FFrame->Affectations().size()))
    return;
  TListKltDrawState LEtat = AState;
  // The test is the one AffecterCellule applies, so a cell shown as disabled is also one that
  // refuses the click.
  if (!FFrame->EstCelluleAffectationEditable(LIndex, FProtocole))
    LEtat.Inclure(gdDeactivate);
  LGrille->FillStdCell(ARect, LEtat);
  if (LEtat.Contient(gdDeactivate))
    LGrille->DrawDeactivatedCell(ARect);
  // Drawn whether or not the cell is disabled: a line assigned to a protocol without an active
  // configuration still shows where it points.
  if (FFrame->Affectations()[static_cast<size_t>(LIndex)].TypeDelegation == FProtocole)
    (void)LGrille->DrawPicCell(ARect, FFrame->ImageCoche(), LEtat, taCenter, taVerticalCenter, "", taLeftJustify, {}, clNone, bsClear);
}

// Behaves like a radio button across the row: a line holds one protocol, so assigning this one
// makes the former mark vanish without a separate step. A click on a header row gives a negative
// index, which AffecterCellule rejects.
void TInfoColonneDelegation::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                       bool& AContinuerEdition)
{
  AToucheFinale = tvAucune;
  AContinuerEdition = false;
  FFrame->AffecterCellule(ARow - FFrame->ListeAffectations()->FixedRows(), FProtocole);
}

// ---- The page ------------------------------------------------------------------------------------------

TFrameASDelegationAuthentification::TFrameASDelegationAuthentification(
  TComponent* AOwner, TEntiteAdministrable* AEntite, const IPtr<IAttente>& AAttente, const IPtr<IMonsieurFiche>& AMonsieurFiche,
  const IPtr<IGestionCacheImages>& ACacheImages, std::vector<TypeModeDeLogin> AModes, std::vector<TypeOrdinalEspace> AEspaces,
  std::string ATexte1, std::string ATexte2)
    : TVnSkinFrame(AOwner),
      FModes(std::move(AModes)),
      FEspaces(std::move(AEspaces)),
      FAttente(AAttente),
      FCacheImages(ACacheImages),
      FTexte1(std::move(ATexte1)),
      FTexte2(std::move(ATexte2)),
      FEntite(AEntite),
      FMonsieurFiche(AMonsieurFiche)
{
  // The entity must be an administered server and must carry the delegations adapter. Either lack
  // throws here, which lets the other methods use FEntite and FDelegations without testing them.
  if (!dynamic_cast<TGestionServeurAdministre*>(AEntite))
    throw EInvalidCast("TGestionServeurAdministre");
  FDelegations = AEntite->Get_<TGestionASDelegationsAuthentification>();
  if (!FDelegations)
    throw EInvalidCast("TGestionASDelegationsAuthentification");
}

// Takes a length given for 96 dpi: on a display at 144 dpi, a margin of 8 becomes 12. The column
// widths handed to CreateTitre do not pass through here; ListeResize scales them.
int TFrameASDelegationAuthentification::D(int AValeur) { return ::AdapterAuDPI(AValeur, GetCurrentPPI()); }

// Creates the controls only; their captions and data wait for AfterConstruction.
void TFrameASDelegationAuthentification::ConstruireFrame()
{
  SetName("FrameASDelegationAuthentification");
  SetBounds(0, 0, D(760), D(560));
  SetAlign(alClient);
  ConstruireCertificat();
  ConstruireDelegations();
}

// The order counts. The inherited call comes first because the following lines use the controls,
// which must exist by then. The assignments precede the grid, which takes its row count from them,
// and both lists are ready before Actualiser fills them.
void TFrameASDelegationAuthentification::AfterConstruction()
{
  TVnSkinFrame::AfterConstruction();
  AppliquerTextes();
  // The first text is optional; without it the label starts directly with the second instead of an
  // empty line.
  FLabelExplication->SetCaption(FTexte1.empty() ? FTexte2 : FTexte1 + "\r\n" + FTexte2);
  FbtnAideCertificat->AffecterGlyphe(GlypheAide, clNone);
  // From here on the entity can ask the page to refresh. FInscrit remembers the registration, so
  // that BeforeDestruction withdraws it only if it took place.
  FEntite->AjouterActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = true;
  ConstruireAffectations();
  // Choosing and importing work on certificate stores opened from this console, and the key file
  // is looked up on its own disk. For an entity that is not local the buttons are hidden and the
  // subject alone is shown.
  if (!FEntite->GetLocal())
    FpnlConteneurBoutonCertificat->SetVisible(false);
  // Without local administrator rights the import starts an elevated process, which the shield
  // announces. The picture is assigned only if it loaded and was stored at index 0; otherwise the
  // button stays plain.
  if (!EstAdministrateurLocal()) {
    auto* LImages = Creer<TImageList>(this);
    TBitmap LBouclier;
    if (ChargerIconeBouclier(LBouclier) && LImages->Add(LBouclier) == 0) {
      FbtnImporterCertificat->SetImages(LImages);
      FbtnImporterCertificat->SetImageIndex(0);
    }
  }
  ConstruireListe();
  ConstruireGrille();
  Actualiser();
}

// Cuts the links before freeing: first the entity stops sending refreshes, then the list lets go
// of the table's interface, and only then does the table go. Freed earlier, the table would leave
// the list with a dangling reference.
void TFrameASDelegationAuthentification::BeforeDestruction()
{
  if (FInscrit)
    FEntite->EnleverActualisable(IPtr<IActualisable>(static_cast<IActualisable*>(this)), false);
  FInscrit = false;
  // Tested because the frame can be destroyed before its controls were created.
  if (FListeParametresDelegations)
    FListeParametresDelegations->SetInterfaceurListe(nullptr);
  FTable.reset();
  FAffectations.clear();
  TVnSkinFrame::BeforeDestruction();
}

void TFrameASDelegationAuthentification::ConstruireDelegations()
{
  FgrpDelegations = Creer<TVnGroupBox>(this);
  FgrpDelegations->SetName("grpDelegations");
  FgrpDelegations->SetAlignWithMargins(true);
  FgrpDelegations->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  FgrpDelegations->SetAlign(alClient);
  FgrpDelegations->SetParent(this);

  FLabelExplication = Creer<TVnLabelPoliceLibre>(this);
  FLabelExplication->SetName("LabelExplication");
  FLabelExplication->SetAutoSize(false);
  FLabelExplication->SetWordWrap(true);
  FLabelExplication->SetHeight(D(40));
  FLabelExplication->SetAlignWithMargins(true);
  FLabelExplication->Margins().Definir(D(Marge), D(4), D(Marge), D(4));
  FLabelExplication->SetAlign(alTop);
  FLabelExplication->SetParent(FgrpDelegations);

  FListeAffectations = Creer<TVnSkinListe>(this);
  FListeAffectations->SetName("ListeAffectations");
  FListeAffectations->SetAlignWithMargins(true);
  FListeAffectations->Margins().Definir(D(Marge), D(2), D(Marge), D(Marge));
  FListeAffectations->SetAlign(alBottom);
  FListeAffectations->SetParent(FgrpDelegations);

  // Docked to the bottom after the grid, so that it lands just above it and serves as its title.
  FLabelModeLoginEspaces = Creer<TVnLabel>(this);
  FLabelModeLoginEspaces->SetName("LabelModeLoginEspaces");
  FLabelModeLoginEspaces->SetAlignWithMargins(true);
  FLabelModeLoginEspaces->Margins().Definir(D(Marge), D(6), D(Marge), D(2));
  FLabelModeLoginEspaces->SetAlign(alBottom);
  FLabelModeLoginEspaces->SetParent(FgrpDelegations);

  // Takes the height left between the explanation at the top and the two controls docked at the
  // bottom, and is thus the part that grows with the window.
  FListeParametresDelegations = Creer<TVnSkinListe>(this);
  FListeParametresDelegations->SetName("ListeParametresDelegations");
  FListeParametresDelegations->SetAlignWithMargins(true);
  FListeParametresDelegations->Margins().Definir(D(Marge), D(2), D(Marge), D(2));
  FListeParametresDelegations->SetAlign(alClient);
  FListeParametresDelegations->SetParent(FgrpDelegations);
}

void TFrameASDelegationAuthentification::ConstruireCertificat()
{
  FgrpCertificat = Creer<TVnGroupBox>(this);
  FgrpCertificat->SetName("grpCertificat");
  FgrpCertificat->SetAlignWithMargins(true);
  FgrpCertificat->Margins().Definir(D(Marge), D(4), D(Marge), D(Marge));
  FgrpCertificat->SetHeight(D(HauteurCertificat));
  FgrpCertificat->SetAlign(alBottom);
  FgrpCertificat->SetParent(this);

  FpnlObjetCertificat = CreerPanneauNu(this, FgrpCertificat, "pnlObjetCertificat", alTop);
  FpnlObjetCertificat->SetHeight(D(30));
  FLabelObjetCertificat = Creer<TVnLabel>(this);
  FLabelObjetCertificat->SetName("LabelObjetCertificat");
  FLabelObjetCertificat->SetBounds(D(Marge), D(8), D(130), D(18));
  FLabelObjetCertificat->SetParent(FpnlObjetCertificat);
  FEditObjetCertificat = Creer<TVnEdit>(this);
  FEditObjetCertificat->SetName("EditObjetCertificat");
  // Display only: the text is the subject of the current certificate, which changes through the
  // buttons below or when a delegation dialog asks for a reset.
  FEditObjetCertificat->SetEnabled(false);
  FEditObjetCertificat->SetBounds(D(150), D(4), D(480), D(22));
  FEditObjetCertificat->SetParent(FpnlObjetCertificat);
  FbtnAideCertificat = Creer<TVnFlatBoutonImage>(this);
  FbtnAideCertificat->SetName("btnAideCertificat");
  FbtnAideCertificat->SetBounds(D(640), D(3), D(24), D(24));
  FbtnAideCertificat->SetParent(FpnlObjetCertificat);
  FbtnAideCertificat->OnClick = TNotifyEvent(this, &TFrameASDelegationAuthentification::btnAideCertificatClick);

  FpnlConteneurBoutonCertificat = CreerPanneauNu(this, FgrpCertificat, "pnlConteneurBoutonCertificat", alTop);
  FpnlConteneurBoutonCertificat->SetHeight(D(34));
  // Both panels are aligned to the top. The first is 30 high, so a starting position of 40 makes
  // this one settle beneath it.
  FpnlConteneurBoutonCertificat->SetTop(D(40));
  FbtnGestionCertificat = Creer<TVnButton>(this);
  FbtnGestionCertificat->SetName("btnGestionCertificat");
  FbtnGestionCertificat->SetBounds(D(Marge), D(4), D(180), D(25));
  FbtnGestionCertificat->SetParent(FpnlConteneurBoutonCertificat);
  FbtnGestionCertificat->OnClick = TNotifyEvent(this, &TFrameASDelegationAuthentification::btnGestionCertificatClick);
  FbtnImporterCertificat = Creer<TVnButton>(this);
  FbtnImporterCertificat->SetName("btnImporterCertificat");
  // The first button ends at 8 + 180 = 188 and this one starts at 8 + 190 = 198, which leaves a
  // gap of 10 before scaling.
  FbtnImporterCertificat->SetBounds(D(Marge + 190), D(4), D(200), D(25));
  FbtnImporterCertificat->SetParent(FpnlConteneurBoutonCertificat);
  FbtnImporterCertificat->OnClick = TNotifyEvent(this, &TFrameASDelegationAuthentification::btnImporterCertificatClick);
}

void TFrameASDelegationAuthentification::AppliquerTextes()
{
  FgrpDelegations->SetCaption(Glossaire_CP_DelegationAuthentification_RS_GestionDelegations.Texte());
  FgrpCertificat->SetCaption(Glossaire_CP_DelegationAuthentification_RS_GestionCertificat.Texte());
  FLabelObjetCertificat->SetCaption(Glossaire_CP_DelegationAuthentification_RS_ObjetCertificat.Texte());
  FbtnGestionCertificat->SetCaption(Glossaire_CP_DelegationAuthentification_RS_ChoisirCertificat.Texte());
  FbtnImporterCertificat->SetCaption(Glossaire_CP_DelegationAuthentification_RS_ImporterCertificat.Texte());
  FLabelModeLoginEspaces->SetCaption(Glossaire_CP_DelegationAuthentification_RS_Affectations.Texte());
}

// Kept in one place because ConstruireGrille needs the same text twice: to name the column and to
// put that column in its group.
std::string TFrameASDelegationAuthentification::TitreColonneModes() { return Glossaire_CP_DelegationAuthentification_RS_ModeDeConnexion; }

// Lays out the grid's lines, the login modes first and then the spaces. A line's position here is
// the index that drawing and clicks compute from the grid row, so the order must not change once
// the grid is built.
void TFrameASDelegationAuthentification::ConstruireAffectations()
{
  for (TypeModeDeLogin LMode : FModes) {
    TypeAffDelegationParEspace L;
    L.NomEspace = LibelleModeDeLogin(LMode);
    L.ModeDeLogin = LMode;
    FAffectations.push_back(L);
  }
  for (TypeOrdinalEspace LEspace : FEspaces) {
    TypeAffDelegationParEspace L;
    L.NomEspace = LibelleEspace(LEspace);
    // Tells which member of the line counts: Espace when true, ModeDeLogin otherwise. The tests
    // and the sending both branch on it.
    L.EstUnEspace = true;
    L.Espace = LEspace;
    FAffectations.push_back(L);
  }
}

void TFrameASDelegationAuthentification::ConstruireListe()
{
  FTable.reset(Creer<TTableAffParametreDelegation>(this));
  TVnSkinListe* L = FListeParametresDelegations;
  // The result is kept so that the update is closed below only if this call opened it; one already
  // in progress is left to whoever started it.
  const bool LMiseAJour = L->DebutMiseAJour();
  L->SetKltOptions(TKltOptions{AvecSuppression, AvecModification});
  L->SetAvecBoutonPoubelle(true);
  L->SetAvecBoutonExportCSV(false);
  L->SetScrollBars(ssVertical);
  MasquerCompteurs(L);
  L->SetInterfaceurListe(FTable->Interfaceur());
  // Protocol rows are the one grouping level: coloured as such, without the level buttons.
  L->Grille()->SetNombreNiveaux(2);
  L->SupprimerColonnes();
  Creer<TInfoColonneParametreDelegation>()->CreatePrm(this, FTable.get(), Glossaire_CP_DelegationAuthentification_RS_ParametreActif,
                                                      LargeurColonneActif, 0);
  // The displayed caption is also the column's name, by which ListeResize finds it. The two places
  // must use the same resource.
  Creer<TInfoColonneParametreDelegation>()->CreatePrm(this, FTable.get(), Glossaire_CP_DelegationAuthentification_RS_NomParametres,
                                                      LargeurColonneNom, 1);
  L->OnResize = TNotifyEvent(this, &TFrameASDelegationAuthentification::ListeResize);
  L->OnBoutonCumulClick = TEvenementClicBoutonCumul(this, &TFrameASDelegationAuthentification::ListeParametresDelegationsBoutonCumulClick);
  L->SurSuppression = TNotifyEvent(this, &TFrameASDelegationAuthentification::ListeParametresDelegationsSurSuppression);
  L->OnBoutonPoubelleClick = TNotifyEvent(this, &TFrameASDelegationAuthentification::ListeParametresDelegationsBoutonPoubelleClick);
  if (LMiseAJour)
    L->FinMiseAJour();
}

// Needs FAffectations filled beforehand, as the number of rows and the height come from it. The
// columns are the captions, one per usable protocol, then "none".
void TFrameASDelegationAuthentification::ConstruireGrille()
{
  TVnSkinListe* L = FListeAffectations;
  L->SetKltOptions(TKltOptions{AvecModification, SansSelection});
  L->SetAvecBoutonExportCSV(false);
  // Two header rows, the group title above the column captions. The cells subtract FixedRows to
  // find their line, so they follow a change made here.
  L->SetFixedRows(2);
  L->SupprimerColonnes();
  Creer<TInfoColonneModeLoginEspace>()->CreateLog(this, TitreColonneModes());
  // Above the captions' title, the row of the protocols' group stays empty.
  (void)L->Grille()->DeclarerGroupeColonnes(TitreColonneModes(), IdGroupeDelegations + 1, 0, "");
  // Creates a column and places it in the protocols' group under the same title, which is how the
  // group finds it.
  auto Ajouter = [&](const std::string& ATitre, TypeDelegationAuthentification AProtocole) {
    Creer<TInfoColonneDelegation>()->CreateDlg(this, ATitre, AProtocole);
    (void)L->Grille()->DeclarerGroupeColonnes(ATitre, IdGroupeDelegations, 0, Glossaire_CP_DelegationAuthentification_RS_GroupeDelegations);
  };
  for (TypeDelegationAuthentification P : ProtocolesColonnes())
    Ajouter(NomDelegationAuthentification(P), P);
  // Placed last; clicking in it withdraws the line's assignment.
  Ajouter(Glossaire_CP_DelegationAuthentification_RS_ColonneAucune, daAucune);
  L->SetScrollBars(ssNone);
  L->SetZoomAutorise(false);
  MasquerCompteurs(L);
  // One row per assignment after the headers: three modes and two spaces give 5 + 2 = 7 rows.
  // Since the grid has no scroll bar, its height is computed from the same count so that no line
  // is cut off.
  L->SetRowCount(static_cast<int32_t>(FAffectations.size()) + L->FixedRows());
  L->SetHeight(L->HauteurPourLignes(static_cast<int32_t>(FAffectations.size()) + L->FixedRows()));
  L->OnResize = TNotifyEvent(this, &TFrameASDelegationAuthentification::ListeResize);
}

// Serves both lists and tells them apart by the sender.
void TFrameASDelegationAuthentification::ListeResize(TObject* ASender)
{
  // The names take the width that the list has beyond its check column; the grid's protocol
  // columns share what it has beyond its captions.
  if (ASender == FListeParametresDelegations) {
    TVnSkinListe* L = FListeParametresDelegations;
    // At 96 dpi, a list 900 wide with 20 outside its columns leaves 900 - 20 - 50 = 830 for the
    // names. At 300 wide only 230 would remain, and the minimum of 350 applies.
    const int32_t LLibre = L->GetWidth() - L->LargeurHorsColonnes() - D(LargeurColonneActif);
    L->SetLargeurColonneParNom(Glossaire_CP_DelegationAuthentification_RS_NomParametres, std::max(D(LargeurColonneNom), LLibre));
    return;
  }
  TVnSkinListe* L = FListeAffectations;
  // The extra one is the "none" column; it also keeps the divisor below from being zero when no
  // protocol is usable. For 900 wide, 20 outside the columns and three protocols, each gets (900 -
  // 20 - 200) / 4 = 170.
  const int32_t LNombre = static_cast<int32_t>(ProtocolesColonnes().size()) + 1;
  const int32_t LLibre = (L->GetWidth() - L->LargeurHorsColonnes() - D(LargeurColonneModes)) / LNombre;
  const int32_t LLargeur = std::max(D(LargeurColonneProtocole), LLibre);
  for (TypeDelegationAuthentification P : ProtocolesColonnes())
    L->SetLargeurColonneParNom(NomDelegationAuthentification(P), LLargeur);
  L->SetLargeurColonneParNom(Glossaire_CP_DelegationAuthentification_RS_ColonneAucune, LLargeur);
}

// Applies the same test as the headings in Remplir, so that the list and the grid offer the same
// protocols in the same order.
std::vector<TypeDelegationAuthentification> TFrameASDelegationAuthentification::ProtocolesColonnes() const
{
  std::vector<TypeDelegationAuthentification> L;
  PourChaqueProtocole([&](TypeDelegationAuthentification P) {
    if (AutoriseQuelqueChose(*FDelegations, P))
      L.push_back(P);
  });
  return L;
}

// Brings the adapter's state into the page. With a dialog open it only raises a flag, because a
// refill would replace the rows and parameters that the code waiting on the dialog started from.
// Several requests received meanwhile amount to a single refresh.
void TFrameASDelegationAuthentification::Actualiser()
{
  if (FDialogues > 0) {
    FActualisationDifferee = true;
    return;
  }
  FActualisationDifferee = false;
  // The rows' FIndice points into this copy. It must be replaced together with the table, as here,
  // or a row would lead to another configuration.
  FParametres = FDelegations->Parametres;
  TVnSkinListe* L = FListeParametresDelegations;
  const bool LMiseAJour = L->DebutMiseAJour();
  FTable->Remplir(FParametres, *FDelegations);
  // Comes after the refill because the buttons are tagged with the new article numbers.
  PlacerBoutons();
  if (LMiseAJour)
    L->FinMiseAJour();
  L->DefinirNombreLignes(FTable->GetNombreLignes(), true);
  L->Invalidate();

  // The certificate is checked against active configurations, so with none active both certificate
  // buttons are disabled. Once one is found, the remaining protocols are no longer queried.
  bool LActive = false;
  PourChaqueProtocole([&](TypeDelegationAuthentification P) { LActive = LActive || FDelegations->AConfigurationActive(P); });
  FbtnGestionCertificat->SetEnabled(LActive);
  FbtnImporterCertificat->SetEnabled(LActive);

  FListeAffectations->SetEnabled(true);
  PourChaqueProtocole([&](TypeDelegationAuthentification P) {
    const TypeModesDeLogin LModes = FDelegations->GetModesDeLoginAffectes(P);
    const TypeOrdinauxEspaces LEspaces = FDelegations->GetEspacesAffectes(P);
    for (TypeAffDelegationParEspace& A : FAffectations)
      if (A.EstUnEspace ? LEspaces.Contient(A.Espace) : LModes.Contient(A.ModeDeLogin))
        A.TypeDelegation = P;
  });
  FListeAffectations->Invalidate();
  AfficherObjetCertificat();
}

// Ties buttons to rows by tag and lets the pool grow but not shrink. Going from three
// configurations to two keeps three buttons, the third with tag 0, which BoutonDeLigne matches to
// no row.
void TFrameASDelegationAuthentification::PlacerBoutons()
{
  TVarneListe* LGrille = FListeParametresDelegations->Grille();
  const std::vector<uint32_t>& LArticles = FTable->ArticlesConfigurations();
  // The buttons are kept from refill to refill: a refresh may run inside a button's own click.
  for (size_t i = 0; i < std::max(LArticles.size(), FBoutons.size()); ++i) {
    // The index rises by one from 0, so a single addition is enough for FBoutons[i] to exist.
    if (i >= FBoutons.size())
      FBoutons.push_back(
        LGrille->DeclarerBoutonCode("BtnParam" + std::to_string(i), GlypheConfigurer, Glossaire_CP_DelegationAuthentification_RS_HintConfig,
                                    TNotifyEvent(this, &TFrameASDelegationAuthentification::BtnParamClick), 0, 0, dckInnerCells));
    TDrawButton* LBouton = FBoutons[i];
    LBouton->SetTag(i < LArticles.size() ? static_cast<int>(LArticles[i]) : 0);
    // Hidden until the cell is drawn again; a button that has lost its row would otherwise stay at
    // its old place.
    LBouton->SetVisible(false);
  }
}

TDrawButton* TFrameASDelegationAuthentification::BoutonDeLigne(uint32_t AArticle) const
{
  // Article 0 is excluded because it is the tag of the buttons without a row.
  for (TDrawButton* L : FBoutons)
    if (AArticle != 0 && static_cast<uint32_t>(L->GetTag()) == AArticle)
      return L;
  return nullptr;
}

TVnPngImage* TFrameASDelegationAuthentification::ImageCoche() const { return FCacheImages ? FCacheImages->Image("CocheVerte") : nullptr; }

// Null for a heading or for an index beyond the current copy. The pointer leads into FParametres
// and is valid only until the next Actualiser, so callers that trigger one first copy what they
// still need.
const TypeGestionParametreDelegationAuth*
TFrameASDelegationAuthentification::ConfigurationDeLigne(const TypeAffParametreDelegation& ALigne) const
{
  if (ALigne.EstProtocole() || ALigne.FIndice >= static_cast<int32_t>(FParametres.size()))
    return nullptr;
  return &FParametres[static_cast<size_t>(ALigne.FIndice)];
}

// A protocol can be chosen if it is allowed for that mode or space and has an active
// configuration. "None" is accepted on any existing line, so an assignment can be withdrawn even
// after its protocol has become unavailable.
bool TFrameASDelegationAuthentification::EstCelluleAffectationEditable(int32_t ALigneAffectation,
                                                                       TypeDelegationAuthentification AProtocole) const
{
  if (ALigneAffectation < 0 || ALigneAffectation >= static_cast<int32_t>(FAffectations.size()))
    return false;
  if (AProtocole == daAucune)
    return true;
  const TypeAffDelegationParEspace& A = FAffectations[static_cast<size_t>(ALigneAffectation)];
  const bool LPermis = A.EstUnEspace ? FDelegations->GetEspacesPossibles(AProtocole).Contient(A.Espace)
                                     : FDelegations->GetModesDeLoginPossibles(AProtocole).Contient(A.ModeDeLogin);
  return LPermis && FDelegations->AConfigurationActive(AProtocole);
}

void TFrameASDelegationAuthentification::AfficherObjetCertificat()
{
  FEditObjetCertificat->SetText(THlpCertificat::ObjetDeCertificat(FDelegations->Certificat));
}

// Runs the refresh put off during a dialog. Call it after the block holding the TDialogueOuvert
// has ended: while FDialogues is above zero it does nothing. Paths that end in Actualiser do
// without it, since that clears the flag.
void TFrameASDelegationAuthentification::FinDialogue()
{
  if (FDialogues == 0 && FActualisationDifferee)
    Actualiser();
}

// ---- Changes --------------------------------------------------------------------------------------------

void TFrameASDelegationAuthentification::BasculerActif(uint32_t AArticle)
{
  TypeAffParametreDelegation* LLigne = nullptr;
  if (!FTable->TrouverArticle(AArticle, LLigne))
    return;
  const TypeGestionParametreDelegationAuth* LConfiguration = ConfigurationDeLigne(*LLigne);
  if (!LConfiguration)
    return;
  // Copied because the change can bring a refresh that replaces FParametres, into which
  // LConfiguration points.
  const TypeGestionParametreDelegationAuth LCopie = *LConfiguration;
  FDelegations->AffecterActif(LCopie.Protocole, LCopie.IdParametres, !LCopie.Actif);
  Actualiser();
}

// Tests the cell again, since clicks on disabled cells and header rows also end up here. The line
// is changed locally and repainted at once, before the adapter is told.
void TFrameASDelegationAuthentification::AffecterCellule(int32_t ALigneAffectation, TypeDelegationAuthentification AProtocole)
{
  if (!EstCelluleAffectationEditable(ALigneAffectation, AProtocole))
    return;
  FAffectations[static_cast<size_t>(ALigneAffectation)].TypeDelegation = AProtocole;
  FListeAffectations->Invalidate();
  EnvoyerAffectations();
}

// Regroups the lines by protocol and sends the complete state rather than the one change. If a
// mode and a space are on CAS and another line is on "none", CAS gets one mode and one space and
// the third line appears in no set, which is how its withdrawal is conveyed.
void TFrameASDelegationAuthentification::EnvoyerAffectations()
{
  TParProtocoleDelegation<TypeModesDeLogin> LModes{};
  TParProtocoleDelegation<TypeOrdinauxEspaces> LEspaces{};
  for (const TypeAffDelegationParEspace& A : FAffectations) {
    // Leaves out the unassigned lines and keeps the two arrays from being indexed past the last
    // protocol.
    if (A.TypeDelegation == daAucune || A.TypeDelegation > DernierProtocole)
      continue;
    if (A.EstUnEspace)
      LEspaces[A.TypeDelegation].Inclure(A.Espace);
    else
      LModes[A.TypeDelegation].Inclure(A.ModeDeLogin);
  }
  FDelegations->AffecterAffectations(LModes, LEspaces);
}

// Adds a configuration from a heading's plus button. A new provider for the protocol goes through
// its dialog, and the adapter receives it only once the dialog is validated.
void TFrameASDelegationAuthentification::ListeParametresDelegationsBoutonCumulClick(TObject*, uint32_t AArticle, TypeBoutonCumul,
                                                                                    const TRect&)
{
  TypeAffParametreDelegation* LLigne = nullptr;
  if (!FTable->TrouverArticle(AArticle, LLigne) || !LLigne->EstProtocole())
    return;
  const TypeDelegationAuthentification LProtocole = LLigne->FProtocole;
  const std::string LTitre = Format(Glossaire_CP_DelegationAuthentification_RS_ActiverDelegation_S, {LLigne->StrProtocole()});
  IPtr<IFournisseurInformationDelegation> LFournisseur = FDelegations->NouveauFournisseur(LProtocole);
  if (!LFournisseur)
    return;
  if (EditerDelegation(LFournisseur, LTitre)) {
    FDelegations->Creer(LFournisseur);
    // Also makes up for a refresh put off during the dialog; after a cancellation FinDialogue
    // takes care of it.
    Actualiser();
  } else
    FinDialogue();
}

// The article is passed by value, because the refresh that ends the edit rewrites the buttons'
// tags while this click is still running.
void TFrameASDelegationAuthentification::BtnParamClick(TObject* ASender)
{
  if (auto* LBouton = dynamic_cast<TDrawButton*>(ASender))
    ModifierConfiguration(static_cast<uint32_t>(LBouton->GetTag()));
}

// Counterpart of the addition for an existing configuration: the dialog gets the provider it
// already has. Article 0, a heading or a configuration without a provider ends the call with
// nothing opened.
void TFrameASDelegationAuthentification::ModifierConfiguration(uint32_t AArticle)
{
  TypeAffParametreDelegation* LLigne = nullptr;
  if (AArticle == 0 || !FTable->TrouverArticle(AArticle, LLigne))
    return;
  const TypeGestionParametreDelegationAuth* LConfiguration = ConfigurationDeLigne(*LLigne);
  if (!LConfiguration || !LConfiguration->FournisseurInformation)
    return;
  // Held here: the refresh that the server's answer brings replaces the adapter's providers.
  IPtr<IFournisseurInformationDelegation> LFournisseur = LConfiguration->FournisseurInformation;
  const std::string LTitre = Format(Glossaire_CP_DelegationAuthentification_RS_ActiverDelegation_S, {LLigne->StrProtocole()});
  if (EditerDelegation(LFournisseur, LTitre)) {
    FDelegations->Modifier(LFournisseur);
    Actualiser();
  } else
    FinDialogue();
}

// Common to adding and modifying. The provider creates the form, so each protocol can bring its
// own, and the page knows it only through IFrameASParametresDelegation. False covers both an
// unusable form and a dialog not validated; in either case the callers send nothing.
bool TFrameASDelegationAuthentification::EditerDelegation(const IPtr<IFournisseurInformationDelegation>& AFournisseur,
                                                          const std::string& ATitre)
{
  // Declared before the interface, hence destroyed after it: the interface is released while the
  // form still exists.
  TObjetPossede<TComponent> LForme(AFournisseur->CreerFrameConfiguration());
  IPtr<IFrameASParametresDelegation> LParametres;
  if (!LForme || !Supports(LForme.get(), LParametres))
    return false;
  bool LValide = false;
  {
    // Lives only for the dialog. Were it still there on return, the caller's Actualiser would be
    // put off instead of run.
    TDialogueOuvert LDialogue(this);
    LParametres->Initialiser(ATitre, FDelegations->Certificat, "");
    LValide = LParametres->Executer();
  }
  if (!LValide)
    return false;
  // Reached only after validation: a reset requested in a form that was then cancelled has no
  // effect.
  if (LParametres->CertificatAReinitialiser()) {
    FDelegations->AffecterCertificat(nullptr);
    FEditObjetCertificat->SetText("");
  }
  return true;
}

// Deletes one configuration, that of the first selected row, after confirmation. Both the list's
// delete command and its bin button are linked to deletion handlers in ConstruireListe.
void TFrameASDelegationAuthentification::ListeParametresDelegationsSurSuppression(TObject*)
{
  TVarneListe* LGrille = FListeParametresDelegations->Grille();
  uint32_t LArticle = 0;
  TypeAffParametreDelegation* LLigne = nullptr;
  // Only a configuration row has a configuration behind it: a protocol row deletes nothing.
  if (LGrille->NombreLignesSelectionnees() == 0 ||
      !LGrille->ArticleDeLigne(static_cast<int32_t>(LGrille->LigneSelectionnee(1)) + LGrille->FixedRows() - 1, LArticle, false) ||
      !FTable->TrouverArticle(LArticle, LLigne))
    return;
  const TypeGestionParametreDelegationAuth* LConfiguration = ConfigurationDeLigne(*LLigne);
  if (!LConfiguration)
    return;
  // Taken before the question is asked: the protocol and the identifier are still needed
  // afterwards, and a refresh would replace what LConfiguration points to.
  const TypeGestionParametreDelegationAuth LCopie = *LConfiguration;
  std::string LTexte = FTexte1.empty() ? std::string() : FTexte1 + "\r\n\r\n";
  LTexte += Format(Glossaire_CP_DelegationAuthentification_RS_ConfirmationSuppressionParametres_S, {LLigne->FNom});
  int32_t LReponse = 0;
  {
    TDialogueOuvert LDialogue(this);
    LReponse = DemanderConfirmation(LTexte, "");
  }
  // Any answer other than yes keeps the configuration, including closing the question.
  if (LReponse != mrYes) {
    FinDialogue();
    return;
  }
  FDelegations->SupprimerConfiguration(LCopie.Protocole, LCopie.IdParametres);
  Actualiser();
}

// ---- The service certificate -------------------------------------------------------------------------------

void TFrameASDelegationAuthentification::btnGestionCertificatClick(TObject*)
{
  // The checks in ChoisirCertificat refuse by throwing, and their message is shown here.
  // FinDialogue thus runs after a success, a cancellation or a refusal alike.
  try {
    ChoisirCertificat();
  } catch (const Exception& E) {
    (void)AfficherInformation(E.Message, "");
  }
  FinDialogue();
}

// Selects, checks, then assigns. The assignment comes last, so a certificate refused by one of the
// checks leaves the current one in place. Cancelling the selection ends the call without a
// message.
void TFrameASDelegationAuthentification::ChoisirCertificat()
{
  IPtr<IDialoguesCertificats> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true);
  // The dialogs come from an extension that may not be registered; the exception then tells the
  // user so.
  if (!LDialogues)
    throw Exception(Glossaire_CP_DelegationAuthentification_RS_SansDialoguesCertificats);
  IPtr<IMagasinCertificats> LMagasin = OuvrirMagasinCertificats(CMagasinPersonnel, true);
  IPtr<ICertificat> LCertificat;
  {
    TDialogueOuvert LDialogue(this);
    LCertificat = LDialogues->SelectionnerCertificatDansMagasin(LMagasin, this);
  }
  if (!LCertificat)
    return;
  VerifierCertificatServeurTLS(LCertificat);
  VerifierDroitsCle(LMagasin, LCertificat);
  // The one certificate serves all the delegations, so each active configuration has to accept it;
  // protocols without one are passed over.
  PourChaqueProtocole([&](TypeDelegationAuthentification P) {
    if (!FDelegations->AConfigurationActive(P))
      return;
    IPtr<IFournisseurInformationDelegation> LFournisseur = FDelegations->FournisseurConfigurationActive(P);
    if (!LFournisseur)
      return;
    // Read before the check so that the message can name the configuration that refuses. The
    // exception's own text is replaced by that message.
    const std::string LNom = LFournisseur->GetNom();
    try {
      LFournisseur->VerifierCertificat(LCertificat);
    } catch (const Exception&) {
      throw Exception(Format(Glossaire_CP_DelegationAuthentification_RS_ObjetCertificatIncoherent_S, {LNom}));
    }
  });
  FDelegations->AffecterCertificat(LCertificat);
  FEditObjetCertificat->SetText(THlpCertificat::ObjetDeCertificat(LCertificat));
}

// Concerns stores kept as files in a folder. Without a store or a folder there is no file to
// examine and the method returns at once.
void TFrameASDelegationAuthentification::VerifierDroitsCle(const IPtr<IMagasinCertificats>& AMagasin, const IPtr<ICertificat>& ACertificat)
{
  // A store file holding a private key is its owner's alone; one that others may read would
  // hand the service's key to every account of the machine.
  if (!AMagasin || AMagasin->Dossier().empty())
    return;
  // The file is expected under the certificate's SHA-1 thumbprint in hexadecimal, followed by
  // ".pem".
  const std::string LChemin = AMagasin->Dossier() + "/" + TableauOctetsEnHexa(ACertificat->Empreinte(HandleAlgoSha1), true) + ".pem";
  struct stat LEtat
  {};
  // A file that cannot be examined, whether absent or out of reach, is reported as a key not
  // found.
  if (::stat(LChemin.c_str(), &LEtat) != 0)
    throw Exception(Format(Glossaire_CP_DelegationAuthentification_RS_CleIntrouvable_S, {LChemin}));
  // A single permission bit for the group or for others is enough to refuse: mode 0600 leaves 0
  // and passes, mode 0640 leaves 0040 and throws.
  if ((LEtat.st_mode & (S_IRWXG | S_IRWXO)) != 0)
    throw Exception(Format(Glossaire_CP_DelegationAuthentification_RS_CleNonProtegee_S, {LChemin}));
}

void TFrameASDelegationAuthentification::btnImporterCertificatClick(TObject*)
{
  TDialogueOuvert LDialogue(this);
  // With administrator rights the wizard runs inside this process. Otherwise the same executable
  // is started again in its import mode through "runas", the Windows verb that asks for elevation,
  // since a running process cannot raise its own rights.
  if (EstAdministrateurLocal()) {
    if (IPtr<IDialoguesCertificats> LDialogues = TSingletonDictionnaireExtensions::Get<IDialoguesCertificats>(true))
      LDialogues->AssistantImportCertificat(this, Glossaire_CP_DelegationAuthentification_RS_ImportCertificats.Texte(),
                                            OuvrirMagasinCertificats(CMagasinPersonnel, true), true);
    return;
  }
  uint32_t LCode = 0;
  (void)LancerEtAttendreFinProcessus(CheminExecutableCourant(), {ParametreImportCertificat}, "", "runas", true, SW_SHOWNORMAL, true, LCode,
                                     FAttente, 0);
}

void TFrameASDelegationAuthentification::btnAideCertificatClick(TObject*)
{
  // The help interface given at construction is optional; without it the click does nothing.
  if (FMonsieurFiche)
    (void)FMonsieurFiche->AfficherFiche(FicheAideCertificatDelegation);
}

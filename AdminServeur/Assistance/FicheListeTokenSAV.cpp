#include "AdminServeur/Assistance/FicheListeTokenSAV.h"

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Fiches/PanneauxFiche.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Affichage/Fiches/VnOutilsFiches.h"
#include "CommunProduits/Affichage/Fiches/VnSkinPanel.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnEdit.h"
#include "CommunProduits/Affichage/Saisies/Champs/VnNumericEdit.h"
#include "CommunProduits/Fondation/ComparaisonsTypees.h"
#include "CommunProduits/Fondation/VnFile.h"
#include "CommunProduits/Parametres/FormatTicketAssistance.h"

namespace
{
constexpr int LargeurClient = 700;
constexpr int HauteurClient = 420;
constexpr int Marge = 8;
constexpr int HauteurConsignes = 24;
constexpr int HauteurLigne = 30;
constexpr int HauteurBande = 36;
constexpr int LargeurBouton = 100;
constexpr int LargeurNbJours = 50;
constexpr int LargeurTicket = 220;
// Where the dialog keeps its placement.
constexpr const char* ClePlacement = "FicheListeTokenSAV";

struct TypeProprietesColonne
{
  const char* Nom;
  int32_t Largeur;
  const TChaineRessource* Titre;  // nil: no text, the glyph alone
};

const TypeProprietesColonne& ProprietesColonne(TypeColonneListeTokenSAV AColonne)
{
  static const TypeProprietesColonne LColonnes[] = {
    {"colCoche", 20, nullptr},
    {"colGenre", 125, &FicheListeTokenSAV_RS_Genre},
    {"colNom", 125, &FicheListeTokenSAV_RS_Nom},
    {"colPrenom", 125, &FicheListeTokenSAV_RS_Prenom},
    {"colNature", 125, &FicheListeTokenSAV_RS_Nature},
    {"colValidite", 125, &FicheListeTokenSAV_RS_Validite},
  };
  return LColonnes[static_cast<int>(AColonne)];
}

constexpr TypeColonneListeTokenSAV ToutesLesColonnes[] = {colCoche, colGenre, colNom, colPrenom, colNature, colValidite};

std::string SansBlancs(const std::string& ATexte)
{
  size_t d = 0, f = ATexte.size();
  while (d < f && static_cast<unsigned char>(ATexte[d]) <= ' ')
    ++d;
  while (f > d && static_cast<unsigned char>(ATexte[f - 1]) <= ' ')
    --f;
  return ATexte.substr(d, f - d);
}

TVnLabel* CreerLabel(TComponent* AOwner, TWinControl* AParent, const char* ANom)
{
  auto* l = Creer<TVnLabel>(AOwner);
  l->SetName(ANom);
  l->SetAutoSize(true);
  l->SetParent(AParent);
  return l;
}

// The controls of a row from the left edge, each centred in the row's height.
void PlacerEnLigne(TWinControl* ARangee, const std::vector<TControl*>& AControles, int AEcart)
{
  int x = 0;
  for (TControl* c : AControles) {
    c->SetLeft(x);
    c->SetTop((ARangee->GetHeight() - c->GetHeight()) / 2);
    x += c->GetWidth() + AEcart;
  }
}
}  // namespace

std::string NomColonneTokenSAV(TypeColonneListeTokenSAV AColonne) { return ProprietesColonne(AColonne).Nom; }

bool ColonneTokenSAVDeNom(const std::string& ANom, TypeColonneListeTokenSAV& AColonne)
{
  for (TypeColonneListeTokenSAV c : ToutesLesColonnes)
    if (ANom == ProprietesColonne(c).Nom) {
      AColonne = c;
      return true;
    }
  return false;
}

// ---- Display table ---------------------------------------------------------------------------------

TTableAffTokenSAV::TTableAffTokenSAV() { DefinirChamps("", "", "", "", "ChampTri", "Visible"); }

void TTableAffTokenSAV::SetColonneTri(TypeColonneListeTokenSAV AColonne)
{
  FColonneTri = AColonne;
  Actualiser();
}

void TTableAffTokenSAV::Actualiser()
{
  Retrier();
  RafraichirClassementAffichage();
}

int32_t TTableAffTokenSAV::ComparerSurColonne(const TypeTokenSAV& A, const TypeTokenSAV& B, TypeColonneListeTokenSAV AColonne)
{
  int32_t r = 0;
  switch (AColonne) {
    case colGenre: (void)ComparerTexte(A.GenreRessource, B.GenreRessource, r); break;
    case colNom: (void)ComparerTexte(A.Nom, B.Nom, r); break;
    case colPrenom: (void)ComparerTexte(A.Prenom, B.Prenom, r); break;
    case colValidite: (void)ComparerDouble(A.DateFinValidite, B.DateFinValidite, r); break;
    case colCoche:
    case colNature: break;
  }
  return r;
}

int32_t TTableAffTokenSAV::ComparerLignesT(const TypeTokenSAV& A, const TypeTokenSAV& B)
{
  return ComparerSurColonne(A, B, FColonneTri) * (GetSensTri(1) < 0 ? -1 : 1);
}

TypeTokenSAV* TTableAffTokenSAV::LigneAuRang(int32_t ARang)
{
  if (ARang < 1 || ARang > GetNombreLignes())
    return nullptr;
  TypeTokenSAV* LLigne = nullptr;
  const uint32_t n = GetNumeroArticleAuRang(ARang);
  return n != 0 && TrouverArticle(n, LLigne) ? LLigne : nullptr;
}

bool TTableAffTokenSAV::InverserCoche(uint32_t ANumero)
{
  TypeTokenSAV LLigne;
  if (ANumero == 0 || !Lire(ANumero, LLigne))
    return false;
  LLigne.Coche = !LLigne.Coche;
  return Modifier(ANumero, LLigne);
}

std::vector<uint32_t> TTableAffTokenSAV::NumerosCoches()
{
  std::vector<uint32_t> LNumeros;
  for (int32_t i = 1; i <= GetNombreLignes(); ++i)
    if (const TypeTokenSAV* LLigne = LigneAuRang(i); LLigne && LLigne->Coche)
      LNumeros.push_back(LLigne->Numero);
  return LNumeros;
}

// ---- Columns ---------------------------------------------------------------------------------------

void TInfoColonneToken::CreateCol(TFicheListeTokenSAV* AFiche, TTableAffTokenSAV* ATable, TypeColonneListeTokenSAV ACol)
{
  FFiche = AFiche;
  FTableAff = ATable;
  FCol = ACol;
  const TypeProprietesColonne& p = ProprietesColonne(ACol);
  const std::string LTitre = p.Titre ? p.Titre->Texte() : std::string();
  CreateTitre(AFiche->ListeTokenSAV(), {}, p.Nom, LTitre, LTitre, p.Largeur, "", true, nullptr);
  if (ACol == colCoche)
    ParametrerGlyvoFontTitre(TypeInfoChar::CreateBasic(GlypheColonneCocheTokenSAV, clNone, efsNormal, rNormal), ptpLeftPicCenterTxt);
  SetEditable(ACol == colCoche);
}

bool TInfoColonneToken::GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& AInfosCell)
{
  TypeTokenSAV* LLigne = nullptr;
  if (!FTableAff || !FTableAff->TrouverArticle(ANumero, LLigne) || !LLigne)
    return false;
  switch (FCol) {
    case colCoche: AInfosCell.CreateCoche(LLigne->Coche ? csCocheVerteAvecCadre : csCocheVideAvecCadre, false); break;
    case colGenre: AInfosCell.CreateStd(LLigne->GenreRessource, taLeftJustify, ""); break;
    case colNom: AInfosCell.CreateStd(LLigne->Nom, taLeftJustify, ""); break;
    case colPrenom: AInfosCell.CreateStd(LLigne->Prenom, taLeftJustify, ""); break;
    case colNature: AInfosCell.CreateStd(LLigne->Droits, taLeftJustify, ""); break;
    case colValidite: AInfosCell.CreateDate(LLigne->DateFinValidite, TypeDateTimeFormat{dfAnnee4Digits}, 0); break;
  }
  if (FCol != colCoche) {
    AState.Inclure(gdNotEditable);
    AInfosCell.NonEditable = true;
  }
  return true;
}

void TInfoColonneToken::AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)
{
  AToucheFinale = tvAucune;
  AContinuerEdition = false;
  TVarneListe* LGrille = GetKltStringList();
  if (FCol == colCoche && FFiche && LGrille)
    FFiche->InverserCocheAuRang(ARow - LGrille->FixedRows() + 1);
}

// ---- Dialog ----------------------------------------------------------------------------------------

TFicheListeTokenSAV::TFicheListeTokenSAV(TComponent* AOwner, const IPtr<IGestionnaireListeTokenSAV>& AGestionnaire, bool AAttribution)
    : TVnSkinForm(AOwner, 1), FGestionnaire(AGestionnaire), FAttribution(AAttribution)
{}

void TFicheListeTokenSAV::ConstruireFiche()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  SetName("FicheListeTokenSAV");
  SetPosition(poMainFormCenter);
  SetClientSize(D(LargeurClient), D(HauteurClient));
  OnPostResize = TNotifyEvent(this, &TFicheListeTokenSAV::FormPostResize);
  FTable.reset(Creer<TTableAffTokenSAV>());

  // Its italics in grant mode are its own: the skin does not restyle it.
  FLabelConsignes = Creer<TVnLabelPoliceLibre>(this);
  FLabelConsignes->SetName("LabelConsignes");
  FLabelConsignes->SetParent(this);
  FLabelConsignes->SetAutoSize(false);
  FLabelConsignes->SetLayout(tlCenter);
  FLabelConsignes->SetHeight(D(HauteurConsignes));
  FLabelConsignes->SetAlignWithMargins(true);
  FLabelConsignes->Margins().Definir(D(Marge), D(Marge) / 2, D(Marge), 0);
  FLabelConsignes->SetAlign(alTop);

  FPanelBouton = CreerPanneauBoutons(this, this, D(HauteurBande), D(Marge));
  FPanelBouton->SetName("PanelBouton");
  // The first one added is the rightmost.
  FBtnAnnuler = AjouterBoutonDialogue(this, FPanelBouton, "BtnAnnuler", FicheListeTokenSAV_RS_Annuler.Texte(), D(LargeurBouton), D(Marge));
  FBtnAnnuler->SetModalResult(mrCancel);
  FBtnAnnuler->SetCancel(true);
  FBtnValider = AjouterBoutonDialogue(this, FPanelBouton, "BtnValider", FicheListeTokenSAV_RS_Valider.Texte(), D(LargeurBouton), D(Marge));
  FBtnValider->OnClick = TNotifyEvent(this, &TFicheListeTokenSAV::BtnValiderClick);
  FBtnValider->SetDefault(true);

  CreerPanneauTicket();
  CreerPanneauDuree();
  (void)OrdonnerControlesAlignes({FPanelBouton, FPanelTicketSAV, FPanelDureeValidite});
  FPanelDureeValidite->SetVisible(FAttribution);
  FPanelTicketSAV->SetVisible(FAttribution);

  FListeTokenSAV = Creer<TVnSkinListe>(this);
  FListeTokenSAV->SetName("ListeTokenSAV");
  FListeTokenSAV->SetAlignWithMargins(true);
  FListeTokenSAV->Margins().Definir(D(Marge), D(Marge) / 2, D(Marge), D(Marge) / 2);
  FListeTokenSAV->SetAlign(alClient);
  FListeTokenSAV->SetScrollBars(ssVertical);
  FListeTokenSAV->SetKltOptions(TKltOptions{AvecModification});
  FListeTokenSAV->SurTrierColonnes = TEvenementTrierColonnes(this, &TFicheListeTokenSAV::ListeTokenSAVSurTrierColonnes);
  FListeTokenSAV->SetParent(this);

  if (FAttribution) {
    FLabelConsignes->SetCaption(FicheListeTokenSAV_RS_ChampObligatoire.Texte());
    DefinirStylePolice(FLabelConsignes, TFontStyles{fsItalic}, FLabelConsignes->GetFont().GetColor());
    SetCaption(FicheListeTokenSAV_RS_TitreAttribution.Texte());
  } else {
    FLabelConsignes->SetCaption(FicheListeTokenSAV_RS_ConsigneRevocation.Texte());
    SetCaption(FicheListeTokenSAV_RS_TitreRevocation.Texte());
  }
  CreerColonnes();
}

void TFicheListeTokenSAV::CreerPanneauDuree()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelDureeValidite = CreerPanneauNu(this, this, "PanelDureeValidite", alBottom);
  FPanelDureeValidite->SetAlignWithMargins(true);
  FPanelDureeValidite->Margins().Definir(D(Marge), 0, D(Marge), 0);
  FPanelDureeValidite->SetHeight(D(HauteurLigne));
  FLabelNbJours1 = CreerLabel(this, FPanelDureeValidite, "LabelNbJours1");
  FLabelNbJours1->SetCaption(FicheListeTokenSAV_RS_RevoqueApres.Texte());
  FEditNbJours = Creer<TVnNumericEdit>(this);
  FEditNbJours->SetName("EditNbJours");
  FEditNbJours->SetValueType(vtInteger);
  FEditNbJours->SetAlignment(taRightJustify);
  FEditNbJours->SetIncrement(1);
  // An access of no day would be revoked as soon as granted.
  FEditNbJours->SetMinValue(1);
  FEditNbJours->SetMaxValue(TVnNumericEdit::ValeurExtreme);
  FEditNbJours->SetValue(NbJoursTokenSAVParDefaut);
  FEditNbJours->SetWidth(D(LargeurNbJours));
  FEditNbJours->SetParent(FPanelDureeValidite);
  FLabelNbJours2 = CreerLabel(this, FPanelDureeValidite, "LabelNbJours2");
  FLabelNbJours2->SetCaption(FicheListeTokenSAV_RS_Jours.Texte());
  PlacerEnLigne(FPanelDureeValidite, {FLabelNbJours1, FEditNbJours, FLabelNbJours2}, D(Marge) / 2 + 2);
}

void TFicheListeTokenSAV::CreerPanneauTicket()
{
  const auto D = [this](int v) { return ::AdapterAuDPI(v, GetCurrentPPI()); };
  FPanelTicketSAV = CreerPanneauNu(this, this, "PanelTicketSAV", alBottom);
  FPanelTicketSAV->SetAlignWithMargins(true);
  FPanelTicketSAV->Margins().Definir(D(Marge), 0, D(Marge), 0);
  FPanelTicketSAV->SetHeight(D(HauteurLigne));
  FLabelTicket = CreerLabel(this, FPanelTicketSAV, "LabelTicket");
  FLabelTicket->SetCaption(FicheListeTokenSAV_RS_Ticket.Texte());
  FEditTicketSAV = Creer<TVnEdit>(this);
  FEditTicketSAV->SetName("EditTicketSAV");
  FEditTicketSAV->SetWidth(D(LargeurTicket));
  FEditTicketSAV->SetParent(FPanelTicketSAV);
  PlacerEnLigne(FPanelTicketSAV, {FLabelTicket, FEditTicketSAV}, D(Marge));
}

void TFicheListeTokenSAV::CreerColonnes()
{
  FListeTokenSAV->SupprimerColonnes();
  FListeTokenSAV->SetFixedRows(1);
  for (TypeColonneListeTokenSAV c : ToutesLesColonnes)
    Creer<TInfoColonneToken>()->CreateCol(this, FTable.get(), c);
  FListeTokenSAV->SetNombreTris(1);
  FListeTokenSAV->SetNomColonneTri(1, NomColonneTokenSAV(colValidite));
  FListeTokenSAV->SetInterfaceurListe(FTable->Interfaceur());
}

void TFicheListeTokenSAV::BeforeDestruction()
{
  // The list may still paint or ask its bridge: it lets go of the table first.
  if (FListeTokenSAV)
    FListeTokenSAV->SetInterfaceurListe(nullptr);
  FTable.reset();
  TVnSkinForm::BeforeDestruction();
}

void TFicheListeTokenSAV::DoShow()
{
  RestaurerPlacementFiche(this, ClePlacement, "", 0);
  if (FGestionnaire && FTable) {
    // A second showing fills afresh; a failed filling leaves no partial list to act upon.
    FTable->Vider();
    try {
      FGestionnaire->Remplir(FTable.get(), !FAttribution);
    } catch (const EAbort&) {
      FTable->Vider();
    } catch (const std::exception& E) {
      FTable->Vider();
      (void)AfficherAvertissement(E.what());
    }
  }
  Actualiser();
  TVnSkinForm::DoShow();
}

void TFicheListeTokenSAV::DoClose(TCloseAction& AAction)
{
  SauverPlacementFiche(this, ClePlacement, "");
  TVnSkinForm::DoClose(AAction);
}

void TFicheListeTokenSAV::FormPostResize(TObject*)
{
  if (FListeTokenSAV)
    FListeTokenSAV->AjusterLargeursColonnes();
}

void TFicheListeTokenSAV::Actualiser()
{
  if (!FTable || !FListeTokenSAV)
    return;
  FTable->Actualiser();
  FListeTokenSAV->DefinirNombreLignes(FTable->GetNombreLignes(), false);
  FListeTokenSAV->Invalidate();
}

void TFicheListeTokenSAV::ListeTokenSAVSurTrierColonnes(TObject*, TypeTrisChanges)
{
  TypeColonneListeTokenSAV LColonne = colValidite;
  if (!FTable || !ColonneTokenSAVDeNom(FListeTokenSAV->GetNomColonneTri(1), LColonne))
    return;
  FTable->SetColonneTri(LColonne);
  FListeTokenSAV->Invalidate();
}

void TFicheListeTokenSAV::InverserCocheAuRang(int32_t ARang)
{
  if (!FTable)
    return;
  if (FTable->InverserCoche(FTable->GetNumeroArticleAuRang(ARang)))
    Actualiser();
}

void TFicheListeTokenSAV::BtnValiderClick(TObject*)
{
  if (!FTable || FTable->NumerosCoches().empty()) {
    (void)AfficherAvertissement(FicheListeTokenSAV_RS_AucuneLigneCochee.Texte());
    return;
  }
  if (FAttribution) {
    std::string LMessage;
    // The access is asked by the customer: no account number to build the example on.
    if (!VerifierNumeroTicket(FEditTicketSAV->GetText(), "", true, LMessage)) {
      (void)AfficherAvertissement(LMessage);
      return;
    }
  }
  SetModalResult(mrOk);
}

void TFicheListeTokenSAV::Appliquer()
{
  if (!FGestionnaire || !FTable)
    return;
  std::optional<TypeAttributionTokenSAV> LAttribution;
  if (FAttribution)
    LAttribution = TypeAttributionTokenSAV{static_cast<int32_t>(FEditNbJours->GetValue()), SansBlancs(FEditTicketSAV->GetText())};
  FGestionnaire->Appliquer(FTable.get(), LAttribution);
}

bool EditerListeTokenSAV(TComponent* AOwner, const IPtr<IGestionnaireListeTokenSAV>& AGestionnaire, bool AAttribution)
{
  if (!AGestionnaire || !AGestionnaire->EstDisponible())
    return false;
  TObjetPossede<TFicheListeTokenSAV> LFiche(Creer<TFicheListeTokenSAV>(AOwner, AGestionnaire, AAttribution));
  if (LFiche->ShowModal() != mrOk)
    return false;
  try {
    LFiche->Appliquer();
  } catch (const EAbort&) {
    return false;
  } catch (const std::exception& E) {
    (void)AfficherAvertissement(E.what());
    return false;
  }
  return true;
}

#include "CommunProduits/Affichage/Selections/ContenuSelec.h"

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "Plateforme/Systeme/ChaineRessource.h"
#include "Plateforme/Systeme/Exception.h"

VN_RESOURCESTRING(ContenuSelec_RS_SuppressionImpossible, "La sélection ne peut pas être supprimée.");
VN_RESOURCESTRING(ContenuSelec_RS_TitreSuppressionImpossible, "Suppression impossible !");
VN_RESOURCESTRING(ContenuSelec_RS_OperationAbstraite, "Erreur abstraite");

// ---- Display options ------------------------------------------------------------------------------

TypeOptionsAffichageCellule::TypeOptionsAffichageCellule(TVarneListe* AListe, int32_t ARang, bool AFixedCell)
{
  FListe = AListe;
  FRang = ARang;
  InitStandard();
  RowsViewAFusionner = {ARang, ARang};
  if (AFixedCell) {
    FFixedCell = true;
    FontColor = clNone;
  }
}

void TypeOptionsAffichageCellule::InitStandard()
{
  FTypeCellule = caa_Standard;
  FAfficherEnHtml = false;
  FConserverFondCelluleHtml = true;
  HAlign = taLeftJustify;
  VAlign = taAlignTop;
  FontStyles = {};
  Indentation = 0;
  MargeGauche = 0;
  BrushStyle = bsSolid;
  FontColor = 0;
  FontColorMemeSurSelection = false;
  DecalageDroiteTexte = -1;
}

bool TypeOptionsAffichageCellule::InitTotal(TypeTotalStyle AStyle)
{
  FTypeCellule = caa_Total;
  HAlign = taRightJustify;
  FTotalStyle = AStyle;
  FontStyles = {fsBold};
  FontColor = clNone;
  return true;
}

void TypeOptionsAffichageCellule::InitCumul(int32_t ANiveau, bool AEditable)
{
  FTypeCellule = caa_Cumul;
  EstEditable = EstEditable && AEditable;
  HAlign = taLeftJustify;
  FTotalStyle = tsDarkTotal;
  FontStyles = {fsBold};
  FontColor = 0;
  FusionLigneEntiere = true;
  FFixedCell = false;
  if (ANiveau != InfosCumul.FLevel)
    InfosCumul.CreateLevel(InfosCumul.FEstDeploye, ANiveau, ANiveau + 1, InfosCumul.DessinCumul);
}

void TypeOptionsAffichageCellule::AfficherHtml(bool AConserverFond)
{
  FAfficherEnHtml = true;
  FConserverFondCelluleHtml = AConserverFond;
  if (AConserverFond)
    BrushStyle = bsClear;
}

TListKltDrawState TypeOptionsAffichageCellule::GetState() const
{
  TListKltDrawState LEtat;
  if (FEstSelectionne)
    LEtat.Inclure(gdSelected);
  if (!EstEditable)
    LEtat.Inclure(gdNotEditable);
  if (AlternerCouleurs && FListe)
    LEtat = FListe->EtatAlternance(FRang + 1, LEtat);
  if (FFixedCell)
    LEtat.Inclure(gdFixed);
  return LEtat;
}

void TypeOptionsAffichageTitre::FusionnerCellules(const std::vector<int32_t>& AColonnes, TypeLigneTitre ALigneHaut,
                                                  TypeLigneTitre ALigneBas)
{
  FCelluleFusionnee = true;
  FColsContenuFusion = AColonnes;
  FTopRowFusion = ALigneHaut;
  FBottomRowFusion = ALigneBas;
}

// ---- The content's defaults ---------------------------------------------------------------------------

bool TContenuSelec::Valider(TListeSelec*, const TypeLignesSelec&, const TypeLignesSelec&)
{
  throw EAbstractError(ContenuSelec_RS_OperationAbstraite);
}

bool TContenuSelec::ChargerLignes(TListeSelec*, TypeLignesSelec&, TypeLignesSelec&, int32_t&, bool)
{
  throw EAbstractError(ContenuSelec_RS_OperationAbstraite);
}

void TContenuSelec::CocherLignes(TListeSelec* AListe, TypeEtatCoche AEtat, const TypeLignesSelec& ALignes)
{
  for (int32_t LLigne : ALignes) {
    bool LAccepter = EstSelectionnable(AListe, LLigne, -1);
    SurRequeteSelection(AListe, LLigne, -1, LAccepter);
    if (LAccepter)
      AListe->SetEtatCocheLigne(LLigne, AEtat);
  }
}

bool TContenuSelec::GetLigneDeNumeroArticle(uint32_t, int32_t& ALigne)
{
  ALigne = 0;
  return false;
}

bool TContenuSelec::GetNumeroArticle(int32_t, uint32_t& ANumeroArticle)
{
  ANumeroArticle = 0;
  return false;
}

namespace
{
bool MemesLignes(const TypeLignesSelec& A, const TypeLignesSelec& B)
{
  if (A.Length() != B.Length())
    return false;
  for (int32_t i = 0; i < A.Length(); ++i)
    if (A[i] != B[i])
      return false;
  return true;
}

TypeLignesSelec Concatener(const TypeLignesSelec& A, const TypeLignesSelec& B)
{
  std::vector<int32_t> L(A.begin(), A.end());
  L.insert(L.end(), B.begin(), B.end());
  return TypeLignesSelec(std::move(L));
}
}  // namespace

TypeEtatCoche TContenuSelec::GetEtatCocheGeneral(TListeSelec* AListe)
{
  const TypeLignesSelec LCochees = AListe->GetLignesCochees();
  if (LCochees.EstVide())
    return cEtatDecoche;
  const TypeLignesSelec LAvecCoche = AListe->FiltrerLignesVisibles(AListe->GetLignesAvecCoche());
  return MemesLignes(LCochees, LAvecCoche) ? cEtatCoche : cEtatMixte;
}

bool TContenuSelec::GetLignesCocheGenerale(TListeSelec* AListe, TypeEtatCoche AEtat, TypeLignesSelec& ALignes)
{
  if (AListe->GetOptions().Contient(cSelecSansCocheGenerale) || !AvecCoche(-1))
    return false;
  switch (AEtat) {
    case cEtatDecoche:
      ALignes = AListe->GetLignesDEtatCocheInitial(cEtatCoche);
      if (ALignes.EstVide())
        ALignes = Concatener(AListe->GetLignesCochesEditables(), AListe->GetLignesCocheesNonEditables());
      break;
    case cEtatCoche: ALignes = AListe->GetLignesCocheesNonEditables(); break;
    case cEtatMixte: ALignes = Concatener(AListe->GetLignesCochesEditables(), AListe->GetLignesCocheesNonEditables()); break;
    default: break;
  }
  ALignes = AListe->FiltrerLignesVisibles(ALignes);
  return true;
}

void TContenuSelec::SurDeploiement(TListeSelec* AListe, int32_t, bool ADeploye)
{
  if (!ADeploye && AListe->GetOptions().Contient(cSelecSelectionCellule))
    AListe->OublierCellulesSelectionnees();
}

void TContenuSelec::SignalerSuppressionImpossible(TListeSelec*, const TypeLignesSelec&)
{
  AfficherInformation(ContenuSelec_RS_SuppressionImpossible, ContenuSelec_RS_TitreSuppressionImpossible);
}

bool TContenuSelec::EstValidableParDoubleClic(TListeSelec* AListe)
{
  return AListe->GetEnsembleCoches().Count() == 1 && AListe->GetEnsembleDecoches().Count() == 0;
}

bool TContenuSelec::AutoriserSuppression(TListeSelec* AListe, const TypeLignesSelec&, std::string& AMessage)
{
  AMessage.clear();
  const TypeOptionsListeSelec LOptions = AListe->GetOptions();
  return LOptions.Contient(cSelecSupprPoubelle) || LOptions.Contient(cSelecSupprAvecInfoFantome) ||
    LOptions.Contient(cSelecSupprSansInfoFantome);
}

std::string TContenuSelec::GetHintCellule(TListeSelec* AListe, int32_t AColonne, int32_t ALigne, bool& AForcer)
{
  AForcer = false;
  if (AColonne == -1)
    return {};
  // Title rows are -1 and below; the first one is row 0 of the titles.
  if (ALigne < 0)
    return GetTitreColonne(AListe, AColonne, -ALigne - 1);
  return GetTexteCellule(AListe, AColonne, ALigne);
}

bool TContenuSelec::EstValidable(TListeSelec* AListe, const TypeLignesSelec&, const TypeLignesSelec&)
{
  return AListe->GetEnsembleCoches().Count() > 0 || AListe->GetEnsembleDecoches().Count() > 0;
}

/*
 * Connects a column descriptor to its grid and shares out a list's spare width among its columns.
 * The creation methods that take a panel attach its grid, pick up objects, run the plain creation
 * and then add the column. CreateUtil and CreateIO read the captions and widths from a display
 * utility instead and leave the adding to the caller. The widening table is independent of the
 * descriptors: it collects rules by column name and applies them to the visible columns.
 */
#include "CommunProduits/Affichage/Liste/VnInfoColonneClientGraphique.h"

#include <algorithm>

#include "CommunProduits/Affichage/Liste/VnSkinListePanneau.h"

void TVnInfoColonneClientGraphique::RattacherPanneau(TVnSkinListe* AListe)
{
  // A null list leaves the current grid untouched, so RecupererObjets may still supply one.
  if (AListe)
    KltStringList = AListe->Grille();
}

void TVnInfoColonneClientGraphique::AjouterALaGrille()
{
  // Without a grid the descriptor is complete but belongs to no list.
  if (KltStringList)
    (void)KltStringList->AjouterColonne(this);
}

void TVnInfoColonneClientGraphique::CreateNom(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom,
                                              int32_t ALargeur, const std::string& ADefaultHintCelluleTitre)
{
  // The grid is attached first because RecupererObjets looks for one only when none is set: an
  // explicit list wins over the one in AObjets. The column joins last, once its name and width are
  // set.
  RattacherPanneau(AListe);
  RecupererObjets(AObjets);
  CreateNom(ANom, ALargeur, ADefaultHintCelluleTitre);
  AjouterALaGrille();
}

void TVnInfoColonneClientGraphique::CreateTitre(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom,
                                                const std::string& ATitreCourt, const std::string& ATitreLong, int32_t ALargeur,
                                                const std::string& ADefaultHintCelluleTitre, bool AToujoursVisible, TGraphic* AImage)
{
  RattacherPanneau(AListe);
  RecupererObjets(AObjets);
  CreateTitre(ANom, ATitreCourt, ATitreLong, ALargeur, ADefaultHintCelluleTitre, AToujoursVisible, AImage);
  AjouterALaGrille();
}

void TVnInfoColonneClientGraphique::CreateNbChr(TVnSkinListe* AListe, const TObjetsParClasse& AObjets, const std::string& ANom,
                                                const std::string& ATitreCourt, const std::string& ATitreLong,
                                                const std::string& ADefaultHintCelluleTitre, int32_t ANombreDefaultChar,
                                                bool AToujoursVisible, TGraphic* AImage)
{
  RattacherPanneau(AListe);
  RecupererObjets(AObjets);
  // The character count must be stored before the column joins the grid, as the width is worked
  // out from it at that moment.
  CreateNbChr(ANom, ATitreCourt, ATitreLong, ADefaultHintCelluleTitre, ANombreDefaultChar, AToujoursVisible, AImage);
  AjouterALaGrille();
}

void TVnInfoColonneClientGraphique::CreateUtil(TVarneListe* AListe, const std::string& ANom,
                                               const IPtr<IUtilitaireAffichageColonneStr>& AUtilitaireColonne,
                                               const TObjetsParClasse& AObjets)
{
  // Assigned even when null, in which case RecupererObjets may find the grid among the objects.
  KltStringList = AListe;
  RecupererObjets(AObjets);
  if (!AUtilitaireColonne) {
    // Nothing to ask: a named column without captions, as a screen sets them later.
    CreateNom(ANom, 0, "");
    return;
  }
  CreateTitre(ANom, AUtilitaireColonne->GetLibelleCourt(ANom), AUtilitaireColonne->GetLibelleLong(ANom),
              AUtilitaireColonne->GetLargeur(ANom), AUtilitaireColonne->GetHint(ANom), AUtilitaireColonne->EstToujoursVisible(ANom),
              AUtilitaireColonne->GetImage(ANom));
  // CreateTitre has no parameter for the sample string, so it is stored separately.
  ChaineLargeurInitialeUC = AUtilitaireColonne->GetChaineLargeurInitiale(ANom);
}

void TVnInfoColonneClientGraphique::CreateIO(const std::string& ANom, const TObjetsParClasse& AObjets, const TInterfacesParIID& AInterfaces)
{
  RecupererObjets(AObjets);
  RecupererInterfaces(AInterfaces);
  // The defaults come before the utility's values, which would otherwise risk being overwritten.
  // Without a utility, the column keeps these defaults and its name only.
  InitialiserValeursParDefaut();
  Nom = ANom;
  if (!FUtilColStr)
    return;
  DefinirTitres(FUtilColStr->GetLibelleCourt(ANom), FUtilColStr->GetLibelleLong(ANom));
  Largeur = FUtilColStr->GetLargeur(ANom);
  FLargeurDefautDPI96 = Largeur;
  FDefaultHintCelluleTitre = FUtilColStr->GetHint(ANom);
  Autorisee = true;
  SetEditable(FUtilColStr->EstEditable(ANom));
  ToujoursVisible = FUtilColStr->EstToujoursVisible(ANom);
  SetImage(FUtilColStr->GetImage(ANom));
  ChaineLargeurInitialeUC = FUtilColStr->GetChaineLargeurInitiale(ANom);
}

void TVnInfoColonneClientGraphique::RecupererInterfaces(const TInterfacesParIID& AInterfaces)
{
  if (AInterfaces.Count() == 0)
    return;
  IPtr<IInterface> LInterface;
  IPtr<IUtilitaireAffichageColonneStr> LUtilitaire;
  // A missing or unsuitable entry leaves the current utility in place.
  if (AInterfaces.TryGetValue(IUtilitaireAffichageColonneStr::IID, LInterface) && Supports(LInterface, LUtilitaire))
    FUtilColStr = LUtilitaire;
}

void TVnInfoColonneClientGraphique::RecupererObjets(const TObjetsParClasse& AObjets)
{
  TAbstractInfoColonne::RecupererObjets(AObjets);
  if (KltStringList || AObjets.Count() == 0)
    return;
  TObject* LObjet = nullptr;
  // The lookup uses the exact class as key: a panel stored under a derived class is not found.
  if (AObjets.TryGetValue(&TVnSkinListe::ClasseStatique(), LObjet))
    if (auto* LPanneau = dynamic_cast<TVnSkinListe*>(LObjet))
      KltStringList = LPanneau->Grille();
}

// ---- Widening ----------------------------------------------------------------------------------

void TTableElargissementsColonnes::Clear()
{
  // FCount mirrors the size of FColonnes and lets Elargir leave early, so both change together.
  FCount = 0;
  FColonnes.clear();
}

void TTableElargissementsColonnes::DefinirElargissement(const std::string& ANomColonne, int32_t ACoefficient, int32_t AMaximum)
{
  // Refusing zero and negative coefficients keeps the divisions here and in Elargir valid.
  if (ACoefficient <= 0)
    return;
  TypeElargissementColonne LRegle;
  LRegle.Nom = ANomColonne;
  LRegle.Coeff = ACoefficient;
  LRegle.Maximum = AMaximum;
  // The priority is the spare width per unit of coefficient at which the column reaches its
  // maximum: 60 with coefficient 2 gives 30. Without a maximum it is infinite, so the column is
  // served last.
  LRegle.Priorite =
    AMaximum != 0 ? static_cast<double>(AMaximum) / static_cast<double>(ACoefficient) : std::numeric_limits<double>::infinity();
  FColonnes.push_back(LRegle);
  FCount = static_cast<int32_t>(FColonnes.size());
}

// Shares the spare width by coefficient and returns the part handed out. With 300 to share, B
// (coefficient 2, maximum 60) takes 60 of its 150, then A and C (coefficient 1, no maximum) take
// 120 each.
int32_t TTableElargissementsColonnes::Elargir(TVnSkinListe* AListe, int32_t AEspaceDisponible)
{
  if (FCount == 0 || !AListe)
    return 0;
  // 64 bits: a share times a large spare width must not overflow.
  int64_t S = 0;
  bool LAvecMaximum = false;
  for (const TypeElargissementColonne& LRegle : FColonnes)
    if (AListe->EstColonneVisible(LRegle.Nom)) {
      S += LRegle.Coeff;
      LAvecMaximum = LAvecMaximum || LRegle.Maximum != 0;
    }
  if (S == 0)
    return 0;
  // Columns that reach their maximum soonest go first, so that what they leave is shared by all
  // the others. Were A served before B in that example, it would get 75 and C 165. The stable sort
  // keeps the order of equal rules.
  if (LAvecMaximum)
    std::stable_sort(FColonnes.begin(), FColonnes.end(),
                     [](const TypeElargissementColonne& A, const TypeElargissementColonne& B) { return A.Priorite < B.Priorite; });
  int64_t R = AEspaceDisponible;
  for (const TypeElargissementColonne& LRegle : FColonnes) {
    if (!AListe->EstColonneVisible(LRegle.Nom))
      continue;
    // Dividing what remains by the remaining coefficients loses no pixel to rounding: 100 over
    // three equal columns gives 33, 33 and 34. S still includes this rule's coefficient, so it is
    // not zero as long as visibility does not change during the loop.
    int64_t LExtra = R * LRegle.Coeff / S;
    if (LRegle.Maximum != 0 && LRegle.Maximum < LExtra)
      LExtra = LRegle.Maximum;
    AListe->SetLargeurColonneParNom(LRegle.Nom, AListe->GetLargeurColonneParNom(LRegle.Nom) + static_cast<int32_t>(LExtra));
    R -= LExtra;
    S -= LRegle.Coeff;
  }
  // Less than the space offered when maxima stop the sharing: a single column limited to 60
  // returns 60 out of 300.
  return AEspaceDisponible - static_cast<int32_t>(R);
}

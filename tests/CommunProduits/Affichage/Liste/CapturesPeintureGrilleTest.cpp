// The look of the grid in a real window: a column of each cell kind (text, number, glyph,
// shape, check box, HTML, total, mail), a grouping row across the list, a deactivated cell, a
// cell whose descriptor raises, and the title forms (plain, short-title fallback, glyph and
// picture titles), in the light and in the dark theme.
#include "tests/Commun/ComparaisonCaptures.h"

#include "CommunProduits/Affichage/Dessin/I_GestionCacheImages.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "tests/CommunProduits/Affichage/Dessin/ThemeEssai.h"
#include "tests/CommunProduits/Affichage/Liste/ListeDonneesEssai.h"

namespace
{
// Every picture a green square framed in dark grey.
class TCacheCapture : public TObjetInterfacable, public IGestionCacheImages
{
  VN_CLASSE(TCacheCapture, TObjetInterfacable, IGestionCacheImages)
public:
  TCacheCapture()
  {
    TBitmap B(14, 14);
    B.Canvas().Brush().SetColor(0x404040);
    B.Canvas().FillRect(Rect(0, 0, 14, 14));
    B.Canvas().Brush().SetColor(0x30A030);
    B.Canvas().FillRect(Rect(2, 2, 12, 12));
    FImage.AssignBitmap(B);
  }
  TVnPngImage* Image(const std::string&) override { return &FImage; }
  std::string BaliseImg(const std::string&, const TRect&, const std::string&, const std::string&) override { return {}; }
  void EnregistrerTraitement(const std::string&, const IPtr<ITraitementImage>&) override {}
  std::string CleImage(const std::string& ANom) override { return CleCacheImage(ANom); }
  void Purger() override {}
  TVnPngImage FImage;
};

class TColonneGenre : public TColonneDonneesEssai
{
  VN_CLASSE(TColonneGenre, TColonneDonneesEssai)
public:
  TColonneGenre(const std::string& ANom, int32_t AGenre, int32_t ALargeur) : TColonneDonneesEssai(ANom, ALargeur), FGenre(AGenre) {}
  bool GetInfosCell(uint32_t ANumero, TListKltDrawState& AState, TypeInfosCell& I) override
  {
    const int32_t r = static_cast<int32_t>(ANumero % 7);
    if (FGenre == 1 && r == 5)
      return false;  // the column draws that cell itself, and raises
    switch (FGenre) {
      case 0: I.CreateStd("Élève " + std::to_string(ANumero), taLeftJustify, ""); break;
      case 1: I.CreateNombre(12.5 * r, 1, azVide, false); break;
      case 2:
        I.CreateGlyvoFontInfos(TypeInfoChar::CreateBasic(0xEA42, r % 2 ? 0x0080FF : 0xFAFAFA, efsNormal, rGrand), taCenter,
                               taVerticalCenter);
        break;
      case 3:
        I.CreateShapeText(
          TShapeInfos::CreateFull(csRoundRect, "AB", TCtrlColors::CreateMulti(clWhite, 0x8B4513, 0x5B2503, clWhite), "", pFin),
          taLeftJustify, taVerticalCenter, "forme", taLeftJustify);
        break;
      case 4: I.CreateCoche(r % 2 ? csCocheVerteAvecCadre : csCocheVideAvecCadre, false); break;
      case 5: I.CreateHtmlStd("<b>gras</b> et <i>penché</i>"); break;
      case 6:
        I.CreateNombre(100 + r, 0, azVide, false);
        I.AppliquerLookTotal(r % 2 ? tsDarkTotal : tsLightTotal);
        break;
      default:
        I.CreateStd(r % 2 ? "adresse@ecole.fr" : "adresse sans arobase", taLeftJustify, "");
        I.FDrawCell = dwMail;
        break;
    }
    if (FGenre == 0 && r == 4)
      AState.Inclure(gdDeactivate);
    return true;
  }
  void DessinerCellule(int32_t ACol, int32_t ARow, TRect& ARect, TListKltDrawState AState) override
  {
    throw EInvalidListOperation("cellule illisible");
  }
  int32_t FGenre;
};

HWND FicheDeLaGrille(bool ASombre)
{
  // Registered before any control takes its colours; the child process ends without freeing them.
  static TThemeEssai LTheme;
  LTheme.Sombre(ASombre);
  static IPtr<TCacheCapture> LCache(Creer<TCacheCapture>());
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID}, IPtr<IInterface>(InterfaceDeBase(LCache.get())));
  static TPanneauGrilleEssai LPanneau;

  auto* f = Creer<TForm>(Application);
  f->SetBounds(40, 40, 780, 300);
  f->SetCaption("Grille");
  auto* G = Creer<TGrilleDonneesEssai>(f);
  G->DefinirPanneauGrille(&LPanneau);
  G->SetDefaultRowHeight(22);
  G->SetHauteurTitre(30);
  G->SetBounds(0, 0, 780, 300);
  const std::tuple<const char*, int32_t, int32_t> LColonnes[] = {{"Nom", 0, 110},  {"Note", 1, 70},  {"Etoile", 2, 60}, {"Forme", 3, 110},
                                                                 {"Coche", 4, 60}, {"Html", 5, 130}, {"Total", 6, 70},  {"Mail", 7, 150}};
  for (const auto& [LNom, LGenre, LLargeur] : LColonnes) {
    auto* c = Creer<TColonneGenre>(LNom, LGenre, LLargeur);
    c->TitreLong = LNom;
    (void)G->AjouterColonne(c);
  }
  G->SetFixedCols(1);
  G->Colonne(1)->TitreLong = "Nom de l'élève";
  G->Colonne(2)->TitreLong = "Note sur vingt du trimestre";
  G->Colonne(2)->TitreCourt = "Note";
  G->Colonne(3)->SetGlyvoFontTitre(TypeInfoChar::CreateBasic(0xEA42, clNone, efsNormal, rGrand));
  G->Colonne(3)->TitreLong = "";
  G->Colonne(5)->SetImage(&LCache->FImage);
  G->Colonne(5)->SetTitrePicTxtPosition(ptpLeftPicCenterTxt);
  G->SetRowCount(10);
  auto* LInterfaceur = Creer<TInterfaceurDonneesEssai>();
  static IPtr<IInterfaceurListe> LGarde;
  LGarde = IPtr<IInterfaceurListe>(LInterfaceur);
  std::vector<uint32_t> LNumeros = LInterfaceur->Remplir(G->RowCount() - G->FixedRows());
  TypeInfoCumul LCumul;
  LCumul.CreateLevel(true, 1, 2, dcLigne);
  LCumul.Texte = "Classe de 6e A";
  LCumul.AvecCouleurs = true;
  LInterfaceur->Cumuls[LNumeros[3]] = LCumul;
  G->SetInterfaceurListe(LGarde);
  G->SelectionnerLignes({2});
  G->SetParent(f);
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesPeintureGrilleDeathTest, ChaqueGenreDeCellule)
{
  VN_COMPARER_CAPTURE(
    "Liste/PeintureGrille", []() -> HWND { return FicheDeLaGrille(false); }, (TToleranceCapture{24, 0.01}));
}

TEST(CapturesPeintureGrilleDeathTest, ChaqueGenreDeCelluleEnModeSombre)
{
  VN_COMPARER_CAPTURE(
    "Liste/PeintureGrilleSombre", []() -> HWND { return FicheDeLaGrille(true); }, (TToleranceCapture{24, 0.01}));
}

// The half of the report that fills pages: the free area of a page, blocks flowing in rows over
// it, new and removed pages, the header, footer and page numbers, and the tiling of a page over
// one sheet for cut repetitions. Everything in the device pixels of the current converter.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "CommunProduits/Affichage/Impression/ImpressionDebug.h"
#include "CommunProduits/Affichage/Impression/ImpressionMecanisme.h"
#include "CommunProduits/Fondation/HorodatageTraces.h"

namespace
{
// Only the right and bottom edges are tested, as blocks start at or after the origin. Touching the
// edge is allowed: with an origin at 100 and a width of 500, a block ending at 600 fits and one
// ending at 601 does not.
bool PasseBord(const TRect& R, const TPoint& AOrigine, const TSize& ATaille)
{
  return R.Right > AOrigine.X + ATaille.cx || R.Bottom > AOrigine.Y + ATaille.cy;
}

// "dd/mm/yyyy hh:mm" of the traces' clock, "/" and ":" whatever the locale.
std::string DateEntete()
{
  const TypeHeureLocaleTrace h = HeureLocaleTrace(HorlogeTraces());
  char LTexte[32];
  std::snprintf(LTexte, sizeof LTexte, "%02d/%02d/%04d %02d:%02d", h.Jour, h.Mois, h.Annee, h.Heure, h.Minute);
  return LTexte;
}

// Used both to measure the footer in CalculerCadrePage and to draw it in DessinerPied, so the
// height set aside is that of the text really printed.
std::string NoticeCopyright()
{
  return "\u00A9 " + ImpressionMecanisme_RS_NomEditeurCopyright.Texte() + " " + std::to_string(HeureLocaleTrace(HorlogeTraces()).Annee);
}

// The separator appears between two non-empty parts only, so a part switched off in the options
// leaves no stray " - " in the header.
std::string Joindre(const std::string& A, const std::string& B)
{
  if (A.empty())
    return B;
  return B.empty() ? A : A + " - " + B;
}
}  // namespace

// The buffer wins over the last page: while it is installed, headers, blocks and footers go to the
// recording that FinaliserPage later copies onto the sheet. Null when there is neither buffer nor
// page, which callers must test.
TCanvas* TRapport::CanevasCourant() const
{
  if (FCanvasTampon)
    return FCanvasTampon;
  return FListePages.empty() ? nullptr : &FListePages.back()->Canvas();
}

// Columns in cx, rows in cy. The frame of a page and its tiling both use this grid, so the
// orientation in the options must not change between the two.
TSize TRapport::RepartitionMassicotage() const
{
  return FRepartiteurBloc->RepartirBlocs(FOptions->NbRepetitionsPourMassicotage, FOptions->Orientation);
}

// The -1 means "no position to go back to": after this, ReleaseBloc leaves the positions alone
// even for a block left blank.
void TRapport::ReinitialiserPositions()
{
  FPosBlocLibre = FOriginePage;
  FPosLigneLibreY = FOriginePage.Y;
  FAnciennePosLigneLibreY = -1;
}

// Works out the free area left to blocks once margins, grid cells, header and footer are taken
// off, then keeps it as the frame that later pages start from. It depends on the current
// printable, the orientation and the converter, so NouvellePage calls it again when one of the
// first two changes.
void TRapport::CalculerCadrePage()
{
  TMargesHautEtBas& LTailles = FOptions->TaillesEnteteEtPied;
  // The unit comes first because the two values that follow are already in pixels. An absent
  // header counts for zero height.
  LTailles.SetUnite(impPixel);
  LTailles.SetValeur(1, FOptions->EnTetePagePresente() ? FOptions->PoliceEntete.TailleSouhaiteeEnPixels() : 0);
  LTailles.SetValeur(3, FOptions->PolicePied.TailleSouhaiteeEnPixels());
  const int LHauteurEntete = LTailles.HautEnPixels();

  TCibleRapport& LCible = Cible();
  TSize LFeuille{};
  LCible.GetTailleFeuille(LFeuille);
  const TConvertisseurUnitesImp* LConvertisseur = ConvertisseurCourant();
  // Without a converter the previous paper size stays as it is.
  if (LConvertisseur)
    FTaillePapier = {static_cast<int>(std::floor(LConvertisseur->PixelsEn10eMillimetresX(LFeuille.cx))),
                     static_cast<int>(std::floor(LConvertisseur->PixelsEn10eMillimetresY(LFeuille.cy)))};

  const TSize LGrille = RepartitionMassicotage();
  int LLargeurCellule = LFeuille.cx / LGrille.cx, LHauteurCellule = LFeuille.cy / LGrille.cy;
  const Impression::TMarges& LMarges = FOptions->MargesPage;
  // The margins of the options are shared between the cells of the grid, whereas the non-printable
  // margins below are taken whole. A left margin of 100 over two columns gives 50 to each cell.
  const int L = LMarges.GaucheEnPixels() / LGrille.cx, R = LMarges.DroiteEnPixels() / LGrille.cx;
  const int T = LMarges.HautEnPixels() / LGrille.cy, B = LMarges.BasEnPixels() / LGrille.cy;
  const Impression::TMarges& NP = LCible.Options()->MargesNonImprimable;
  // The wider of the two margins applies, not their sum. A sheet of 2400 in two columns gives
  // cells of 1200; with a right margin of 50 per cell and 40 non-printable, 1150 remain.
  LLargeurCellule -= std::max(R, NP.DroiteEnPixels());
  LHauteurCellule -= std::max(B, NP.BasEnPixels());
  // Here coordinates start at the edge of the sheet, so the origin carries the whole margin: 50
  // wanted and 40 non-printable give 50, where the other branch gives 10.
  if (LCible.EstEnvoiMaileva()) {
    FOriginePage = {std::max(0, std::max(L, NP.GaucheEnPixels())), std::max(0, std::max(T, NP.HautEnPixels()))};
    FTaillePage = {LLargeurCellule - FOriginePage.X, LHauteurCellule - FOriginePage.Y};
  } else {
    // Coordinates start at the printable area.
    FOriginePage = {std::max(0, L - NP.GaucheEnPixels()), std::max(0, T - NP.HautEnPixels())};
    // The non-printable left and top are taken off again because the origin no longer contains
    // them. With 1150 left in the cell, an origin of 10 and 40 non-printable, the width is 1100 at
    // most; the size held on entry can lower it further.
    FTaillePage = {std::min(FTaillePage.cx, LLargeurCellule - FOriginePage.X - NP.GaucheEnPixels()),
                   std::min(FTaillePage.cy, LHauteurCellule - FOriginePage.Y - NP.HautEnPixels())};
  }
  // The buffer goes before the measuring below, so that CanevasCourant gives the page itself. The
  // canvas pointer points into the buffer and has to be cleared with it.
  FMetafileTampon.reset();
  FCanvasTampon = nullptr;

  // Measured on the page when there is one, else on a scratch recording.
  TSurfaceEnregistrement LMesure(1, 1);
  TCanvas& LCanvas = CanevasCourant() ? *CanevasCourant() : LMesure.Canvas();
  const int LMinPied = FOptions->PolicePied.TailleMinEnPixels();
  // The smallest footer size is the one measured, as DessinerPied draws with it. When it is not
  // set, the height falls back to one pica, or to 1 without a converter.
  LCanvas.Font().SetHeight(-(LMinPied > 0 ? LMinPied : (LConvertisseur ? LConvertisseur->PicasEnPixelsY(1) : 1)));
  FHauteurPiedDePagePersonnalise =
    FImprimableCourant ? FImprimableCourant->HauteurPiedPersonnalise(LCanvas, FOriginePage.X + FTaillePage.cx) : 0;
  const int C = FOptions->AvecCopyright ? LCanvas.TextHeight(NoticeCopyright()) : 0;
  const int F = FOptions->PolicePied.TailleSouhaiteeEnPixels();
  const int N = static_cast<int>(FOptions->Pied.size());
  const int P = FOptions->AvecPied ? 1 : 0;
  // The footer takes the larger of its nominal height and its real content. A notice of 20, three
  // lines of 30 and a margin of 10 need 120, which wins over a nominal 30.
  FHauteurReelPiedPage =
    std::max(LTailles.BasEnPixels(), C + F * N * P + FHauteurPiedDePagePersonnalise + FOptions->MargePiedPage.VerticalEnPixels());
  // From here the frame excludes header and footer. DessinerEntete draws above this origin and
  // DessinerPied below this height, so both rely on these two subtractions.
  FOriginePage.Y += LHauteurEntete;
  FTaillePage.cy -= LHauteurEntete + FHauteurReelPiedPage;
  // Copies are kept because the working frame is changed later, by the tiling in FinaliserPage for
  // one.
  FOriginePourNouvellePage = FOriginePage;
  FTaillePourNouvellePage = FTaillePage;
  ReinitialiserPositions();
}

// Tries the current row first, then a new row under it, and returns null when the page has no room
// for either. One block is out at a time: the same object is handed out again on each call, so its
// pointer must not be used after ReleaseBloc.
TBlocImpression* TRapport::GetBloc(const TGouttieres* AGouttieres, const TSize& ATailleBloc, bool AForceAGauche)
{
  if (FBlocEstReserve)
    throw EExceptionImpression(ImpressionMecanisme_RS_BlocVerrouille.Texte());
  // Kept so that ReleaseBloc can give the place back if nothing is drawn. The undo goes back one
  // block, no further.
  FAnciennePosBlocLibre = FPosBlocLibre;
  FAnciennePosLigneLibreY = FPosLigneLibreY;
  const int LGouttiereX = AGouttieres ? AGouttieres->HorizontalEnPixels() : 0;
  const int LGouttiereY = AGouttieres ? AGouttieres->VerticalEnPixels() : 0;
  TRect R;
  // A gutter separates blocks and is not added at the left or top edge of the page. In a width of
  // 1000 with a gutter of 20, blocks of 300 start at 0, 320 and 640; a fourth would end at 1260
  // and moves to a new row.
  R.Left = FPosBlocLibre.X + (FPosBlocLibre.X > FOriginePage.X ? LGouttiereX : 0);
  R.Top = FPosBlocLibre.Y + (FPosBlocLibre.Y > FOriginePage.Y ? LGouttiereY : 0);
  R.Right = R.Left + ATailleBloc.cx;
  R.Bottom = R.Top + ATailleBloc.cy;
  if (AForceAGauche || PasseBord(R, FOriginePage, FTaillePage)) {
    R.Left = FOriginePage.X;
    R.Top = FPosLigneLibreY + (FPosLigneLibreY > FOriginePage.Y ? LGouttiereY : 0);
    R.Right = R.Left + ATailleBloc.cx;
    R.Bottom = R.Top + ATailleBloc.cy;
    if (PasseBord(R, FOriginePage, FTaillePage)) {
      // The free positions have not moved and no block is reserved, so the caller can open a page
      // or ask for another size at once.
      FAnciennePosLigneLibreY = -1;
      return nullptr;
    }
    // Y is the top of the row before its gutter, since the next block of the row adds the gutter
    // itself. For a row at 200 with a gutter of 10, every block then starts at 210; storing 210
    // here would push the second one to 220.
    FPosBlocLibre = {R.Right, FPosLigneLibreY};
    FPosLigneLibreY = R.Bottom;
  } else {
    FPosBlocLibre.X = R.Right;
    // The tallest block of the row decides where the next row starts.
    FPosLigneLibreY = std::max(FPosLigneLibreY, R.Bottom);
  }
  TCanvas* LCanvas = CanevasCourant();
  // Removes the clipping left by an earlier block, which would otherwise cut this one.
  if (LCanvas)
    LCanvas->SelectClipRgn(nullptr);
  FBloc->Reset(LCanvas, R);
  FBlocEstReserve = true;
  return FBloc.get();
}

// A block left blank gives its place back, so the next element is tried at the same spot. The
// caller's pointer is cleared, which makes "no block held" testable.
void TRapport::ReleaseBloc(TBlocImpression*& ABloc, bool AEstResteVierge)
{
  FBlocEstReserve = false;
  if (AEstResteVierge && FAnciennePosLigneLibreY != -1) {
    FPosBlocLibre = FAnciennePosBlocLibre;
    FPosLigneLibreY = FAnciennePosLigneLibreY;
  } else
    FAnciennePosLigneLibreY = -1;
  ABloc = nullptr;
}

// Must run while the block is still held. It replaces the row position set by GetBloc with the end
// of the real content: a block asked from 200 to 900 but filled down to 350 lets the next row
// start at 350.
void TRapport::AppliquerBlocAdaptatif(TBlocImpression& ABloc) { FPosLigneLibreY = ABloc.PremierPixelYLibre(); }

void TRapport::NouvellePage(bool APremierePage)
{
  FPremierePage = APremierePage;
  bool LOrientationChangee = false;
  if (FImprimableCourant) {
    // A printable at its start has had the previous page finished by ImprimerSource; doing it here
    // too would draw the header and footer twice. This comes before the orientation changes, as
    // finishing uses the old one.
    if (!FListePages.empty() && !FImprimableCourant->EnDebutImpression())
      TerminerPage();
    const TPrinterOrientation LOrientation = FImprimableCourant->GetOrientation();
    LOrientationChangee = LOrientation != FOptions->Orientation;
    FOptions->Orientation = LOrientation;
    // The target has to know the orientation before it creates the page.
    Cible().DefinirOrientation(LOrientation);
  }
  std::unique_ptr<TSurfaceEnregistrement> LPage = Cible().NouvellePage();
  if (!LPage)
    throw EExceptionImpression(ImpressionMecanisme_RS_SansPage.Texte());
  AjouterPage(std::move(LPage));
  // Saved before PreparerPage resets them, so that AnnulerDernierePage can resume where the
  // previous page stopped.
  FDernierePagePosBlocLibre = FPosBlocLibre;
  FDernierePagePosLigneLibreY = FPosLigneLibreY;
  if (LOrientationChangee || (FImprimableCourant && FImprimableCourant->EnDebutImpression()))
    CalculerCadrePage();
  // The first page is left to the caller, ImprimerImprimable, which computes the frame and then
  // prepares it.
  if (FListePages.size() > 1)
    PreparerPage();
}

void TRapport::NouvellePageBlanche()
{
  if (!FListePages.empty())
    TerminerPage();
  std::unique_ptr<TSurfaceEnregistrement> LPage = Cible().NouvellePage();
  if (!LPage)
    throw EExceptionImpression(ImpressionMecanisme_RS_SansPage.Texte());
  AjouterPage(std::move(LPage));
}

void TRapport::PreparerPage()
{
  if (FOptions->NbRepetitionsPourMassicotage > 1) {
    // This surface is not added to the page list: it serves as a recording, so it changes neither
    // the page count nor the numbering.
    FMetafileTampon = Cible().NouvellePage();
    FCanvasTampon = FMetafileTampon ? &FMetafileTampon->Canvas() : nullptr;
  }
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  ReinitialiserPositions();
  if (!FImprimableCourant)
    return;
  // The whole free area is lent to the printable so that it can set up its page heading.
  TBlocImpression* LBloc = GetBloc(nullptr, FTaillePage, false);
  if (!LBloc)
    return;
  FImprimableCourant->PreparerModeles();
  FImprimableCourant->ApresPreparerModeles();
  FImprimableCourant->ReserverEntetePage(*LBloc, FOriginePage, FTaillePage);
  // The lent block covered the whole page, so the positions are reset for the rows to start from
  // the frame as it now stands. Releasing it as drawn keeps them there.
  ReinitialiserPositions();
  ReleaseBloc(LBloc, false);
}

// One printable over one source ----------------------------------------------------------------

bool TRapport::ImprimerSource(TSourceImprimable* ASource, TEtatImpressionSource& AEtat)
{
  bool LImprime = false;
  // True until a printable accepts the source: that one alone can trigger the new page the source
  // asks for.
  bool LPremier = true;
  // A printable may be freed by another meanwhile: the list is walked by index.
  for (size_t i = 0; i < FImprimables.size(); ++i) {
    TImprimable& LImprimable = *FImprimables[i];
    // If the last page was removed, the one now at the end was already finished when the removed
    // page was opened.
    if (!FListePages.empty() && !AEtat.DernierePageSupprimee)
      TerminerPage();
    if (!LImprimable.AccepteSource(ASource))
      continue;
    ImprimerImprimable(LImprimable, ASource, LPremier, AEtat, LImprime);
    LPremier = false;
  }
  // So that the next source starts on a front side.
  if (!Cible().Options()->GetUnDocumentParRessource() && FOptions->GestionRectoVerso && FSourcesImprimable.size() > 1 &&
      FListePages.size() % 2 == 1)
    NouvellePageBlanche();
  return LImprime;
}

// Each turn asks the printable for a size, takes a block, changes page if needed, draws, then
// keeps or returns the place. AEtat carries the page situation from one printable and source to
// the next, which lets them share a page.
void TRapport::ImprimerImprimable(TImprimable& AImprimable, TSourceImprimable* ASource, bool APremier, TEtatImpressionSource& AEtat,
                                  bool& AImprime)
{
  FImprimableCourant = &AImprimable;
  AImprimable.SetSourceImprimable(ASource);
  try {
    AImprimable.DebuterImpression(ASource);
    // Tells NouvellePage to compute the frame again and not to finish the previous page. It is
    // lowered after the first block handled.
    AImprimable.SetEnDebutImpression(true);
    if (FListePages.empty()) {
      // The page has to exist before the frame is computed, because the footer is measured on its
      // canvas, and the frame has to exist before the page is prepared.
      NouvellePage(true);
      CalculerCadrePage();
      PreparerPage();
    } else if (!ASource || (ASource->FNouvellePage && APremier) ||
               (!AEtat.PageVierge && AImprimable.GetOrientation() != FOptions->Orientation)) {
      // A block still held must go back first: GetBloc refuses a second reservation, and the new
      // page may reserve one in PreparerPage.
      if (AEtat.Bloc)
        ReleaseBloc(AEtat.Bloc, false);
      AEtat.DernierBlocDessine = false;
      AEtat.PageVierge = true;
      AEtat.ModeRenvois = false;
      NouvellePage(true);
    }
    if (APremier && ASource)
      ASource->FPremierePagePaysage = AImprimable.GetOrientation() == poLandscape;
    while (AImprimable.ResteAImprimer()) {
      TSize LTaille;
      TypeOptionsBlocImp LOptions;
      LTaille = AImprimable.GetTailleBloc(AEtat.PageVierge, AEtat.ModeRenvois, LOptions);
      // An ignored element is skipped before any block is asked for, so it takes no room and opens
      // no page.
      if (LOptions.Contient(obiIgnorer) && !AEtat.ModeRenvois && !AImprimable.EstTermine()) {
        AEtat.DernierBlocDessine = false;
        AImprimable.ElementSuivant();
        continue;
      }
      DemanderBloc(AImprimable, AEtat, LTaille, LOptions);
      if (AImprimable.EstTermine() && AEtat.PageVierge && AImprimable.DoitImprimerRenvois()) {
        // The elements are done but renvois remain for a blank page. The block taken for an
        // element goes back as blank, so that theirs starts at the same place.
        if (AEtat.Bloc)
          ReleaseBloc(AEtat.Bloc, true);
        AEtat.ModeRenvois = true;
        LTaille = AImprimable.GetTailleBloc(true, true, LOptions);
        DemanderBloc(AImprimable, AEtat, LTaille, LOptions);
      } else if (!AEtat.PageVierge && (!AEtat.Bloc || LOptions.Contient(obiNouvellePage)))
        PasserPageSuivante(AImprimable, AEtat, LTaille, LOptions);
      // On a blank page a block that is too large does not open another page, which would be no
      // bigger. It gets the whole free area instead.
      if (!AEtat.Bloc) {
        LTaille = DecoupageRegulierDeLaPage(1, 1, &AImprimable.Options()->GouttieresBlocs);
        AEtat.Bloc = GetBloc(&AImprimable.Options()->GouttieresBlocs, LTaille, LOptions.Contient(obiForceAGauche));
      }
      if (AEtat.Bloc && AEtat.Bloc->Canvas())
        AEtat.Bloc->Canvas()->Font().SetName(AImprimable.Options()->Police.Nom);
      if (AEtat.Bloc && LOptions == TypeOptionsBlocImp{obiHauteurMinimale} && !AEtat.PageVierge &&
          AEtat.Bloc->Rect().Height() < AImprimable.HauteurMinimale(*AEtat.Bloc))
        PasserPageSuivante(AImprimable, AEtat, LTaille, LOptions);
      if (!AEtat.Bloc)
        continue;
      if (AEtat.ModeRenvois) {
        AImprimable.ImprimerRenvois(*AEtat.Bloc, !AImprimable.Options()->EstRenvoisParBloc);
        AEtat.DernierBlocDessine = true;
      } else if (AImprimable.EstTermine())
        AEtat.DernierBlocDessine = true;
      else
        AEtat.DernierBlocDessine = ImprimerElement(AImprimable, *AEtat.Bloc, AEtat.PageVierge);
      AImprimable.SetEnDebutImpression(false);
      // A drawn block keeps its place and marks the page as used; a refused one returns it.
      if (AEtat.DernierBlocDessine) {
        AImprime = true;
        AEtat.PageVierge = false;
        if (!LOptions.Contient(obiNonAdaptatif))
          AppliquerBlocAdaptatif(*AEtat.Bloc);
        ReleaseBloc(AEtat.Bloc, false);
      } else
        ReleaseBloc(AEtat.Bloc, true);
    }
    // The page opened last received nothing, so it is removed rather than delivered blank.
    AEtat.DernierePageSupprimee = !AEtat.DernierBlocDessine && AEtat.PageVierge;
    if (AEtat.DernierePageSupprimee) {
      AnnulerDernierePage();
      if (AEtat.Bloc)
        ReleaseBloc(AEtat.Bloc, false);
      // The report is back on an earlier page that has content. Without these two values the next
      // printable would treat that page as blank.
      AEtat.DernierBlocDessine = true;
      if (!FListePages.empty())
        AEtat.PageVierge = false;
    }
  } catch (...) {
    AImprimable.TerminerImpression();
    throw;
  }
  // Still bound: the page it ends on is finished, and filed under its document, by the next
  // printable or the end of the generation.
  AImprimable.TerminerImpression();
}

// GetBloc throws while a block is reserved, hence the release first. AEtat.Bloc is null afterwards
// when the page has no room.
void TRapport::DemanderBloc(TImprimable& AImprimable, TEtatImpressionSource& AEtat, TSize& ATaille, TypeOptionsBlocImp& AOptions)
{
  if (AEtat.Bloc)
    ReleaseBloc(AEtat.Bloc, false);
  AEtat.Bloc = GetBloc(&AImprimable.Options()->GouttieresBlocs, ATaille, AOptions.Contient(obiForceAGauche));
}

// Size and options are asked again because the answer may depend on the page being blank and on
// pending renvois, which come first on the new page.
void TRapport::PasserPageSuivante(TImprimable& AImprimable, TEtatImpressionSource& AEtat, TSize& ATaille, TypeOptionsBlocImp& AOptions)
{
  if (AEtat.Bloc)
    ReleaseBloc(AEtat.Bloc, false);
  NouvellePage(false);
  AEtat.PageVierge = true;
  AEtat.ModeRenvois = AImprimable.DoitImprimerRenvois();
  ATaille = AImprimable.GetTailleBloc(AEtat.PageVierge, AEtat.ModeRenvois, AOptions);
  AEtat.Bloc = GetBloc(&AImprimable.Options()->GouttieresBlocs, ATaille, AOptions.Contient(obiForceAGauche));
}

void TRapport::AnnulerDernierePage()
{
  if (FListePages.empty())
    return;
  // The canvas list points into the pages, so its entry goes first. The lengths differ once
  // ValiderGenerationPage has emptied that list.
  if (FListeCanevasPages.size() == FListePages.size())
    FListeCanevasPages.pop_back();
  FListePages.pop_back();
  if (FDernierePagePosLigneLibreY != -1) {
    FPosBlocLibre = FDernierePagePosBlocLibre;
    FPosLigneLibreY = FDernierePagePosLigneLibreY;
  }
}

// Finishing pages --------------------------------------------------------------------------------

void TRapport::TerminerPage()
{
  TCibleRapport& LCible = Cible();
  // Comes before the header is drawn, whose page number is the count of pages filed in the
  // documents.
  LCible.PageTerminee(NumeroDernierePage());
  TCanvas* LCanvas = CanevasCourant();
  if (!LCanvas)
    return;
  // Back to the full frame, since the working one may have changed while the page was filled and
  // header and footer are placed from it.
  FOriginePage = FOriginePourNouvellePage;
  FTaillePage = FTaillePourNouvellePage;
  {
    // Put back before the buffer page, whose canvas this may be, is tiled and freed.
    TFontSauvegarde LPolice(&LCanvas->Font());
    if (FOptions->EnTetePagePresente())
      DessinerEntete(*LCanvas);
    DessinerPied(*LCanvas);
  }
  // Last, so that with a buffer the header and footer are repeated in every cell too.
  FinaliserPage();
}

std::string TRapport::TexteEnteteDroit() const
{
  std::string LPage;
  if (FOptions->AvecPage) {
    const TListeDocuments& LDocuments = Cible().Documents();
    const int LNumero = Cible().Options()->GetUnDocumentParRessource() ? LDocuments.NombrePagesDocumentCourant()
                                                                       : LDocuments.DocumentUnique().Pages().Count();
    LPage = ImpressionBloc_RS_Page.Texte() + " " + std::to_string(LNumero);
  }
  const std::string LDate = FOptions->AvecDate ? DateEntete() : std::string();
  const std::string LBase = FOptions->AvecBase ? FOptions->NomBase : std::string();
  return Joindre(Joindre(LDate, LPage), LBase);
}

// Page 3 of 7 gives "3/7", or "3" without the total, with the label in front when asked for.
std::string TRapport::TexteNumeroPage(const TReservationRectsNumeroPage& AReservations, int ANumero, int ANombre)
{
  std::string LTexte = AReservations.AvecPageTotale ? std::to_string(ANumero) + "/" + std::to_string(ANombre) : std::to_string(ANumero);
  return AReservations.LibellePage ? TReservationRectsNumeroPage::StrPage() + " " + LTexte : LTexte;
}

void TRapport::DessinerEntete(TCanvas& ACanvas)
{
  const TPoliceImpression& LPolice = FOptions->PoliceEntete;
  // An empty name or a size of zero leaves the font of the canvas as it is.
  if (!LPolice.Nom.empty())
    ACanvas.Font().SetName(LPolice.Nom);
  if (LPolice.TailleSouhaitee > 0)
    ACanvas.Font().SetHeight(-LPolice.TailleSouhaiteeEnPixels());
  const std::string LDroite = TexteEnteteDroit();
  const std::string LGauche = FOptions->AvecNomEtab ? FOptions->EnteteGauche : std::string();
  const int LHauteur = FOptions->TaillesEnteteEtPied.HautEnPixels();
  const TRect LRect{FOriginePage.X, FOriginePage.Y - LHauteur, FOriginePage.X + FTaillePage.cx, FOriginePage.Y};
  TDessinImp::EcrireTextesDroiteEtGaucheAjustes(ACanvas, LRect, LDroite, LGauche, LPolice.TailleMinEnPixels(), taLeftJustify);
  if (FOptions->DebugTrace)
    TTraceDebug::TraceZone(ACanvas, LRect, clBlue, "debug entete");
}

// Builds the footer upwards from the bottom of the band: notice, then lines, then the printable's
// own part. Y is the bottom of what is still free.
void TRapport::DessinerPied(TCanvas& ACanvas)
{
  const int LGauche = FOriginePage.X, LDroite = FOriginePage.X + FTaillePage.cx;
  const int LBas = FOriginePage.Y + FTaillePage.cy + FHauteurReelPiedPage;
  int Y = LBas;
  TDessinImp::FixerPolice(ACanvas.Font(), FOptions->PolicePied.Nom, std::max(1, FOptions->PolicePied.TailleMin));
  ACanvas.Font().SetColor(clBlack);
  ACanvas.Font().SetStyle({});
  if (FOptions->AvecCopyright) {
    const std::string LNotice = NoticeCopyright();
    const TSize LTaille = ACanvas.TextExtent(LNotice);
    TDessinImp::EcrireTexte(ACanvas, {LDroite - LTaille.cx, Y - LTaille.cy, LDroite, Y}, LNotice, taRightJustify, taRightJustify, false,
                            "");
    Y -= LTaille.cy;
  }
  const int N = static_cast<int>(FOptions->Pied.size());
  const int F = FOptions->PolicePied.TailleSouhaiteeEnPixels();
  // A printable can refuse the lines, but the height set aside for them in CalculerCadrePage stays
  // empty.
  const bool LLignes = (!FImprimableCourant || FImprimableCourant->AvecPiedDePage()) && FOptions->AvecPied && N > 0;
  // With Y at 1000 and three lines of 30, the first runs from 910 to 940 and the last from 970 to
  // 1000.
  if (LLignes)
    for (int i = 0; i < N; ++i)
      TDessinImp::EcrireTexte(ACanvas, {LGauche, Y - (N - i) * F, LDroite, Y - (N - i - 1) * F}, FOptions->Pied[static_cast<size_t>(i)],
                              taLeftJustify, taCenter, true, ".");
  if (FHauteurPiedDePagePersonnalise > 0 && FImprimableCourant) {
    if (LLignes)
      Y -= N * F;
    FImprimableCourant->DessinerPiedPersonnalise(ACanvas, {LGauche, Y - FHauteurPiedDePagePersonnalise, LDroite, Y});
  }
  if (FOptions->DebugTrace)
    TTraceDebug::TraceZone(ACanvas, {LGauche, LBas - FHauteurReelPiedPage, LDroite, LBas}, clLime, "");
}

void TRapport::FinaliserPage()
{
  if (FMetafileTampon && !FListePages.empty()) {
    FTaillePage = Cible().GetTaillePage();
    const TSize LGrille = RepartitionMassicotage();
    const TSize LCellule{FTaillePage.cx / LGrille.cx, FTaillePage.cy / LGrille.cy};
    FOriginePage = {0, 0};
    ReinitialiserPositions();
    // From here CanevasCourant, and so GetBloc, give the real page. The recording itself is kept
    // until it has been replayed.
    FCanvasTampon = nullptr;
    TCanvasCairo& LPage = FListePages.back()->Canvas();
    // GetBloc ends the loop when the grid is full. A page of 2100 by 2970 in two by two has cells
    // of 1050 by 1485: four copies fit and the fifth request returns null.
    while (TBlocImpression* LBloc = GetBloc(nullptr, LCellule, false)) {
      FMetafileTampon->Rejouer(LPage, LBloc->Rect().Left, LBloc->Rect().Top);
      ReleaseBloc(LBloc, false);
    }
    FMetafileTampon.reset();
  }
  if (FOptions->DebugRectCanvas)
    if (TCanvas* LCanvas = CanevasCourant()) {
      const TRect LClip = LCanvas->GetClipBox();
      LCanvas->Pen().SetColor(clRed);
      LCanvas->Pen().SetWidth(5);
      LCanvas->Brush().SetStyle(bsClear);
      LCanvas->Rectangle(LClip);
    }
}

// Runs once every page is filed, as "3/7" needs the total, and before ValiderGenerationPage
// empties the canvas list it draws through.
void TRapport::DessinerNumerosPages()
{
  const TReservationRectsNumeroPage& LReservations = *FReservationRectsNumeroPage;
  if (LReservations.Count() == 0)
    return;
  const TListeDocuments& LDocuments = Cible().Documents();
  for (int d = 0; d < LDocuments.Count(); ++d) {
    const TypeEnsemblePages& LPages = LDocuments.GetValeur(d)->Pages();
    const int LNombre = LPages.Count();
    for (int j = 1; j <= LNombre; ++j) {
      // Two numberings meet here: the reserved place is found by the page's rank in the report,
      // the text shows its rank in the document. If a second document starts at page 4, that page
      // is numbered 1.
      const int LAbsolue = LPages.GetElement(j - 1).FNumeroPage;
      const TRect LRect = LReservations.GetRectPageNumero(LAbsolue);
      if (LAbsolue < 1 || LAbsolue > static_cast<int>(FListeCanevasPages.size()) || LRect.IsEmpty() ||
          (!LReservations.AvecPageDeDocumentUnique && LNombre < 2))
        continue;
      TCanvas& LCanvas = *FListeCanevasPages[static_cast<size_t>(LAbsolue - 1)];
      TFontSauvegarde LPolice(&LCanvas.Font());
      LCanvas.Font().SetName(LReservations.Police.Nom);
      LCanvas.Font().SetHeight(-LReservations.Police.TailleSouhaiteeEnPixels());
      LCanvas.Font().SetStyle(LReservations.Style);
      TDessinImp::EcrireTexteAjuste(LCanvas, LRect, TexteNumeroPage(LReservations, j, LNombre), 1, LReservations.Alignment(), taCenter,
                                    false, ".");
      if (FOptions->DebugTrace)
        TTraceDebug::TraceZone(LCanvas, LRect, clGreen, "debug no page");
    }
  }
}

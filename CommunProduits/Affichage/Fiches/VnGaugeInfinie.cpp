/*
 * Draws progress animations with captions, and a small countdown disc. AvancerAnimation moves the
 * state one step and DessinerImageAnimation paints it from plain parameters, so the worker thread
 * and the control share the same drawing code. The control pushes its properties to the thread
 * under FSection->Verrou; the thread draws a frame, keeps a finished copy and queues a repaint, in
 * which Dessiner copies that image and adds the captions. Without a thread, Dessiner paints a
 * resting picture itself. THourglass works alone, on the main thread, from the values given to
 * SetTemps.
 */
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "CommunProduits/Affichage/Dessin/AdaptationDPI.h"
#include "CommunProduits/Affichage/Dessin/RessourcesImages.h"
#include "CommunProduits/Affichage/Dessin/VnGlyvoFontDessin.h"
#include "Plateforme/Systeme/Format.h"

namespace
{

// Relies on the order of the enumeration: the animations drawn in a square must stay between these
// two values.
bool AvecCarre(TProgressionAnimation A) { return A >= atRotate && A <= atComboAbeille; }

// The square area of the round animations (the bounds inset by 1, square for 1 to 5).
TRect ZoneAnimation(const TParametresAnimation& P)
{
  // A gauge of 100 x 20 has an inner area of 98 x 18, so its centred square is 18 wide and runs
  // from x = 41 to 59.
  TRect r = Rect(1, 1, P.Largeur - 1, P.Hauteur - 1);
  if (AvecCarre(P.Animation)) {
    const int c = std::min(r.Width(), r.Height());
    r = Bounds(r.Left + (r.Width() - c) / 2, r.Top + (r.Height() - c) / 2, c, c);
  }
  return r;
}

// One twelfth of the height, with a scaled minimum for small gauges: a height of 168 gives 14
// unless the minimum is larger.
int EpaisseurArc(const TParametresAnimation& P) { return std::max(::AdapterAuDPI(4, P.ParPouce), P.Hauteur / 12); }

void Secteur(TGraphicsGDIPlus& G, TCanvas& C, const TRect& R, double ADebut, double ABalayage, TColor ACouleur)
{
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(ACouleur);
  RemplirCamembertGDIPlus(G, C, R, ADebut, ABalayage, 0, HachureSolide);
}

void Disque(TGraphicsGDIPlus& G, TCanvas& C, const TRect& R, TColor ACouleur)
{
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(ACouleur);
  RemplirEllipseGDIPlus(G, C, R, 0, HachureSolide);
}

TRect Reduire(const TRect& R, int N) { return Rect(R.Left + N, R.Top + N, R.Right - N, R.Bottom - N); }

// The moving arc of the speed variation: a sector hollowed by a disc of the background.
void DessinerArcVariable(TGraphicsGDIPlus& G, TCanvas& C, const TParametresAnimation& P, const TRect& R, int p)
{
  // The arc has three phases. Below 90 it grows from the top; up to 360 it turns with a fixed
  // sweep of 90; after that its end stays at the top while its tail catches up. For p = 400 it
  // starts at 220 and sweeps 50, ending at 270, which is the top again. At 0 and 450 the sweep is
  // 0 and no sector is drawn.
  double LDebut = -90, LBalayage = p;
  if (p >= 90) {
    LDebut = p - 180;
    LBalayage = p >= 360 ? 450 - p : 90;
  }
  if (LBalayage > 0)
    Secteur(G, C, R, LDebut, LBalayage, P.JeuCouleur.CouleurSombre);
  // The disc is inset by half of EpaisseurArc, so a thickness of 14 leaves a ring 7 wide.
  Disque(G, C, Reduire(R, EpaisseurArc(P) / 2), P.Fond);
}

void DessinerImageCentree(TCanvas& C, const TRect& R, const TBitmap& AImage, bool ARetrecir)
{
  if (AImage.Empty())
    return;
  int w = AImage.Width(), h = AImage.Height();
  // Images are only ever shrunk, with their proportions kept: 200 x 100 in a square of 100 gives k
  // = 0.5 and 100 x 50. The minimum of 1 keeps a very flat image from losing a side.
  if (ARetrecir && (w > R.Width() || h > R.Height())) {
    const double k = std::min(static_cast<double>(R.Width()) / w, static_cast<double>(R.Height()) / h);
    w = std::max(1, static_cast<int>(w * k));
    h = std::max(1, static_cast<int>(h * k));
  }
  const TRect LCible = Bounds(R.Left + (R.Width() - w) / 2, R.Top + (R.Height() - h) / 2, w, h);
  if (w == AImage.Width() && h == AImage.Height())
    C.Draw(LCible.Left, LCible.Top, AImage);
  else
    C.StretchDraw(LCible, AImage);
}

}  // namespace

int NombreImagesAnimation(TProgressionAnimation AAnimation)
{
  // These counts set the index range passed to NomImageAnimation, so they must match the numbered
  // resources.
  switch (AAnimation) {
    case atComboPapillon:
    case atComboAbeille: return 10;
    case atCarreVarne: return 26;
    default: return 0;
  }
}

std::string NomImageAnimation(TProgressionAnimation AAnimation, int AIndex)
{
  // The index is padded to two digits: index 3 of atComboPapillon gives LoaderSequencePap03.
  switch (AAnimation) {
    case atComboPapillon: return Format("LoaderSequencePap%.2d", {AIndex});
    case atComboAbeille: return Format("LoaderSequenceAb%.2d", {AIndex});
    case atCarreVarne: return Format("LoaderSequenceCube%.2d", {AIndex});
    default: return {};
  }
}

std::vector<std::string> LignesLegendeProgression(TProgressCaptions ALegendes, int AMin, int AMax, int AValeur, double ASecondesEcoulees)
{
  std::vector<std::string> LLignes;
  // The total is extrapolated from the share done: 25 of 0 to 100 after 10 s gives 40, shown as
  // "11/41 s" because both figures are cut and raised by 1. Requiring AValeur > AMin avoids a
  // division by zero, and a negative time means that no start is known.
  if (ALegendes.Contient(pcElapsed) && ASecondesEcoulees >= 0 && AValeur > AMin) {
    const double LTotal = static_cast<double>(AMax - AMin) * ASecondesEcoulees / (AValeur - AMin);
    LLignes.push_back(Format("%d/%d s", {static_cast<int>(ASecondesEcoulees) + 1, static_cast<int>(LTotal) + 1}));
  }
  // The percentage wins when both captions are asked for. It is never below 1 once progress has
  // begun: 1 of 1000 shows "01%".
  if (AMin < AMax && AMin < AValeur) {
    if (ALegendes.Contient(pcPerCent))
      LLignes.push_back(
        Format("%.2d%%", {static_cast<int>(std::trunc(std::max(1.0, static_cast<double>(AValeur - AMin) * 100 / (AMax - AMin))))}));
    else if (ALegendes.Contient(pcMinMax))
      LLignes.push_back(Format("%d / %d", {AValeur, AMax}));
  }
  return LLignes;
}

TSize TailleImageAnimation(const TParametresAnimation& P)
{
  // The image is twice as wide as high and takes four fifths of the usable width. For 100 x 20 the
  // width is first limited to 40, then 40 - 8 = 32 gives 32 x 16.
  if (P.Animation == atCarreVarne) {
    int w = P.Largeur;
    if (2 * P.Hauteur < w)
      w = 2 * P.Hauteur;
    const int c = std::max(1, (w - w / 5) / 2);
    return {2 * c, c};
  }
  // The side of the square that fits in a circle of five sevenths of the height: 168 gives a
  // diameter of 120 and a side of 84.
  const int h = P.Hauteur;
  const int c = std::max(1, static_cast<int>(std::trunc(std::cos(M_PI / 4) * (h - 2 * h / 7))));
  return {c, c};
}

std::vector<TBitmap> PreparerImagesAnimation(const TParametresAnimation& P, std::vector<bool>* ADeSecours)
{
  std::vector<TBitmap> LImages;
  if (ADeSecours)
    ADeSecours->clear();
  const TSize t = TailleImageAnimation(P);
  for (int i = 0; i < NombreImagesAnimation(P.Animation); ++i) {
    TBitmap LImage(t.cx, t.cy);
    TCanvas& c = LImage.Canvas();
    // The background becomes part of each image, so a new P.Fond requires preparing them all
    // again, as SyncProps does.
    c.Brush().SetColor(P.Fond);
    c.FillRect(Rect(0, 0, t.cx, t.cy));
    std::vector<uint8_t> LOctets;
    bool LTrouvee = false;
    if (TrouverRessourceImage(NomImageAnimation(P.Animation, i), triPng, LOctets)) {
      try {
        TBitmap LSource;
        LSource.LoadFromMemory(LOctets.data(), LOctets.size());
        LSource.Redimensionner(t.cx, t.cy);
        c.Draw(0, 0, LSource);
        LTrouvee = true;
      } catch (const Exception&) {
        // An unreadable image is treated like an absent one and replaced by a glyph, so the list
        // keeps its full length and the indexes stay valid.
        LTrouvee = false;
      }
    }
    if (!LTrouvee) {
      c.Font().SetColor(P.JeuCouleur.CouleurSombre);
      DessinerTexteGlyvo(c, Rect(0, 0, t.cx, t.cy), GlypheImageAbsente, taCenter, taVerticalCenter, clNone, clNone);
    }
    if (ADeSecours)
      ADeSecours->push_back(!LTrouvee);
    LImages.push_back(std::move(LImage));
  }
  return LImages;
}

void DessinerImageAnimation(TCanvas& C, const TParametresAnimation& P, const TEtatAnimation& E, const std::vector<TBitmap>& AImages)
{
  const TRect LTout = Rect(0, 0, P.Largeur, P.Hauteur);
  C.Brush().SetStyle(bsSolid);
  C.Brush().SetColor(P.Fond);
  C.FillRect(LTout);
  if (P.Largeur <= 0 || P.Hauteur <= 0)
    return;
  // Kept to restore the caller's pen after the drawing below has changed its colour or style.
  const TPen LStylo = C.Pen();
  if (P.Animation == at3CarresAdmin) {
    C.Pen().SetColor(CouleurCadreSaisie());
    C.Brush().SetStyle(bsClear);
    C.Rectangle(LTout);
    const TRect LInterieur = Reduire(LTout, 2);
    // The squares are as high as the inner area and 2 apart: a height of 22 gives squares of 18,
    // one every 20. The clipping lets them slide in and out at the edges.
    const int LCote = LInterieur.Height();
    C.IntersectClipRect(LInterieur);
    for (int i = 0; i < 3; ++i) {
      const TRect q = Bounds(LInterieur.Left + E.Position + i * (LCote + 2), LInterieur.Top, LCote, LCote);
      C.Brush().SetStyle(bsSolid);
      C.Brush().SetColor(CouleurRouge());
      C.Pen().SetColor(clMaroon);
      C.Rectangle(q);
      C.Brush().SetColor(CouleurRouge(true));
      C.FillRect(Rect(q.Left + 1, q.Top + 1, q.Right - 1, q.Top + 1 + ::AdapterAuDPI(2, P.ParPouce)));
    }
    C.Pen().Assign(LStylo);
    return;
  }
  const bool LAvecImages = P.Animation == atComboPapillon || P.Animation == atComboAbeille || P.Animation == atCarreVarne;
  const TBitmap* LImage = nullptr;
  if (LAvecImages) {
    // Without a usable image only the background is painted. Past this test LImage is not null for
    // the three image animations, which the switch relies on.
    if (E.IndexImage < 0 || E.IndexImage >= static_cast<int>(AImages.size()) || AImages[static_cast<size_t>(E.IndexImage)].Empty())
      return;
    LImage = &AImages[static_cast<size_t>(E.IndexImage)];
  }
  const TRect R = ZoneAnimation(P);
  // No outline, or the sectors and discs would get a border of their own.
  C.Pen().SetStyle(psClear);
  std::unique_ptr<TGraphicsGDIPlus> G = CreerGraphicsGDIPlus(C);
  switch (P.Animation) {
    case atAlternate: {
      bool LAlterne = E.Alternance;
      // Sectors of 20 degrees leave gaps of 10. The last three fall on the first three, twelve
      // steps later, and so have the same colours.
      for (int a = -90; a <= 330; a += 30) {
        Secteur(*G, C, R, a, 20, LAlterne ? P.JeuCouleur.CouleurClaire : P.JeuCouleur.CouleurSombre);
        LAlterne = !LAlterne;
      }
      break;
    }
    case atSpeedVariation: DessinerArcVariable(*G, C, P, R, E.Position); break;
    case atComboPapillon:
    case atComboAbeille: {
      DessinerArcVariable(*G, C, P, R, E.Position);
      // Inset by the full thickness, while the ring takes only half of it, so a gap remains around
      // the image.
      DessinerImageCentree(C, Reduire(R, EpaisseurArc(P)), *LImage, true);
      break;
    }
    case atCarreVarne: {
      const TRect LBande = Rect(0, (P.Hauteur - LImage->Height()) / 2, P.Largeur, (P.Hauteur + LImage->Height()) / 2);
      DessinerImageCentree(C, LBande, *LImage, true);
      break;
    }
    default: {
      const bool LPourcent = P.Legendes.Contient(pcPerCent);
      double LAngle;
      // Angles start at -90, the top. At 25% LAngle is 0, which darkens the sectors at -90, -60
      // and -30. Without a range, the value itself is taken as degrees.
      if (LPourcent)
        LAngle = P.Min < P.Max ? static_cast<double>(P.Valeur - P.Min) * 360 / (P.Max - P.Min) - 90 : P.Valeur - 90;
      else
        LAngle = E.Position - 90;
      const TColor LClaire = JeuCouleursParDefaut().CouleurClaire;
      // Rounds down to the start of a sector; that one and the next are dark. Position 100 gives 0
      // and 30. Position 350 gives 240, and the test with - 330 carries the second one over to
      // -90.
      const int LSurligne = static_cast<int>(std::floor((LAngle + 90) / 30)) * 30 - 90;
      for (int a = -90; a < 270; a += 30) {
        TColor LCouleur = LClaire;
        if (LPourcent ? a < LAngle : (a == LSurligne || a == LSurligne + 30 || a == LSurligne - 330))
          LCouleur = P.JeuCouleur.CouleurSombre;
        Secteur(*G, C, R, a, 20, LCouleur);
      }
      break;
    }
  }
  // Hollows the sectors into a ring. The arc animations have already done this in
  // DessinerArcVariable, and atCarreVarne has no ring.
  if (P.Animation == atRotate || P.Animation == atAlternate || P.Animation > atCarreVarne)
    Disque(*G, C, Reduire(R, P.Hauteur / 5), P.Fond);
  C.Pen().Assign(LStylo);
}

void AvancerAnimation(const TParametresAnimation& P, TEtatAnimation& E, int ANombreImages)
{
  // The image changes on every second step for atCarreVarne and every fifth for the others, and
  // the modulo returns to the first one. Without images the counter does not move.
  if (ANombreImages > 0 && ++E.Tours >= (P.Animation == atCarreVarne ? 2 : 5)) {
    E.Tours = 0;
    E.IndexImage = (E.IndexImage + 1) % ANombreImages;
  }
  switch (P.Animation) {
    case at3CarresAdmin: {
      // Must match the side used in the drawing. For a height of 22 the squares restart at -54,
      // where just 4 pixels of the last one are inside.
      const int LCote = std::max(0, P.Hauteur - 4);
      E.Position += 2;
      if (E.Position >= P.Largeur)
        E.Position = -3 * LCote;
      break;
    }
    case atAlternate:
      E.Alternance = !E.Alternance;
      E.Position += 2;
      if (E.Position > 360)
        E.Position = 0;
      break;
    case atSpeedVariation:
    case atComboPapillon:
    case atComboAbeille:
      // The arc turns at 8 per step but grows and shrinks at 4, which makes the speed vary. From 0
      // it reaches 92, then 364, and goes back to 0 after 448.
      E.Position += E.Position >= 90 && E.Position < 360 ? 8 : 4;
      if (E.Position > 450)
        E.Position = 0;
      break;
    case atCarreVarne: break;
    default:
      E.Position += 2;
      if (E.Position > 360)
        E.Position = 0;
      break;
  }
}

// ---- Animation thread --------------------------------------------------------------------------

TAnimationThread::TAnimationThread(TSectionJauge& ASection) : FSection(ASection) {}

TAnimationThread::~TAnimationThread() { Arreter(); }

void TAnimationThread::SyncProps(TVnGaugeInfinie* AJauge, int AWidth, int AHeight, int APPI, const TJeuxCouleurs& AJeuCouleur,
                                 TProgressionAnimation AAnimationType, TProgressCaptions ACaptionsType, TColor ABkgGroundColor)
{
  // The caller must hold FSection.Verrou, since Execute uses the same fields under it.
  FJauge = AJauge;
  FParams.Largeur = std::max(0, AWidth);
  FParams.Hauteur = std::max(0, AHeight);
  FParams.ParPouce = APPI;
  FParams.JeuCouleur = AJeuCouleur;
  // Compared before the new value is stored: another animation starts from a fresh state, while a
  // new size or colour lets the current one go on.
  if (FParams.Animation != AAnimationType)
    FEtat = {};
  FParams.Animation = AAnimationType;
  FParams.Legendes = ACaptionsType;
  FParams.Fond = ABkgGroundColor;
  FImages = PreparerImagesAnimation(FParams, &FDeSecours);
  if (FEtat.IndexImage >= static_cast<int>(FImages.size()))
    FEtat.IndexImage = 0;
  FTampon.SetSize(std::max(1, FParams.Largeur), std::max(1, FParams.Hauteur));
  FSection.Reveil.notify_all();
}

void TAnimationThread::SyncPosition(int AMin, int AMax, int APosition)
{
  // Needs the lock too, but wakes nobody: the next frame picks the values up.
  FParams.Min = AMin;
  FParams.Max = AMax;
  FParams.Valeur = APosition;
}

void TAnimationThread::TerminatedSet()
{
  // Taking the lock keeps the notification from falling between the test of the condition in
  // Execute and its wait, where it would be lost.
  std::lock_guard LVerrou(FSection.Verrou);
  FSection.Reveil.notify_all();
}

void TAnimationThread::Execute()
{
  // Held for a whole step and released only inside the waits, so the main thread sees the state
  // between two frames and can wait for one drawing at most.
  std::unique_lock LVerrou(FSection.Verrou);
  while (!GetTerminated()) {
    // Nothing can be drawn until SyncProps has supplied a gauge, so the thread waits for it or for
    // its end.
    if (!FJauge) {
      FSection.Reveil.wait_for(LVerrou, std::chrono::milliseconds(20), [&] { return GetTerminated() || FJauge; });
      continue;
    }
    AvancerAnimation(FParams, FEtat, static_cast<int>(FImages.size()));
    DessinerImageAnimation(FTampon.Canvas(), FParams, FEtat, FImages);
    // The copy keeps the last complete frame available when SyncProps resizes the drawing buffer.
    FImage.Assign(FTampon);
    ++FImagesDessinees;
    // No second repaint is queued while one is marked as requested, so a busy main thread does not
    // collect a backlog. ImageDisponible reports back through RepeintureFaite.
    if (!FRepeintureDemandee) {
      FRepeintureDemandee = true;
      TVnGaugeInfinie* LJauge = FJauge;
      Queue([LJauge] { LJauge->ImageDisponible(); });
    }
    int LDelai = 10;
    if (FParams.Animation == at3CarresAdmin || FParams.Animation == atRotate)
      LDelai = 20;
    else if (FParams.Animation == atAlternate)
      LDelai = 200;
    // The condition looks only at termination, so the notification of SyncProps does not shorten
    // the delay and new properties show in the next frame.
    FSection.Reveil.wait_for(LVerrou, std::chrono::milliseconds(LDelai), [&] { return GetTerminated(); });
  }
}

// ---- Gauge ---------------------------------------------------------------------------------------

TVnGaugeInfinie::TVnGaugeInfinie(TComponent* AOwner)
    : TVnDoubleBufferedCtrl(AOwner), FJeuCouleur(JeuCouleursParDefaut()), FFond1(CouleurFondPanneau()), FFond2(CouleurFondPanneau())
{
  SetBounds(GetLeft(), GetTop(), 100, 20);
  SetParentColor(true);
}

TVnGaugeInfinie::~TVnGaugeInfinie() { Arreter(); }

void TVnGaugeInfinie::SetParent(TWinControl* AParent)
{
  TVnDoubleBufferedCtrl::SetParent(AParent);
  if (!AParent)
    Arreter();
  else
    SuivreAffichage();
}

int TVnGaugeInfinie::HauteurPreferee() const { return FAnimation == at3CarresAdmin ? 22 : 168; }

TColor TVnGaugeInfinie::CouleurFond() const { return GetParentColor() ? GetColor() : FFond2; }

void TVnGaugeInfinie::SetJeuCouleur(const TJeuxCouleurs& A)
{
  FJeuCouleur = A;
  Redessiner();
}

void TVnGaugeInfinie::TransmettreProprietes()
{
  // Without a thread there is nothing to pass on, as Dessiner reads the fields directly.
  if (!FThread)
    return;
  // One lock covers both calls, so no frame mixes new properties with an old position.
  std::lock_guard LVerrou(FSection->Verrou);
  FThread->SyncProps(this, GetWidth(), GetHeight(), GetCurrentPPI(), FJeuCouleur, FAnimation, FLegendes, CouleurFond());
  FThread->SyncPosition(FMin, FMax, FValeur);
}

void TVnGaugeInfinie::SetProgression(int AMin, int AMax, int AValeur)
{
  // Bounds may come in either order, and the value is clamped to them: (100, 0, 150) becomes 0 to
  // 100 with the value 100. With equal bounds the value is kept as given.
  FMin = std::min(AMin, AMax);
  FMax = std::max(AMin, AMax);
  FValeur = FMin < FMax ? std::clamp(AValeur, FMin, FMax) : AValeur;
  if (FThread) {
    std::lock_guard LVerrou(FSection->Verrou);
    FThread->SyncPosition(FMin, FMax, FValeur);
  }
  Invalidate();
}

void TVnGaugeInfinie::SetAnimationType(TProgressionAnimation A)
{
  if (A == FAnimation)
    return;
  FAnimation = A;
  TransmettreProprietes();
  Invalider();
  Invalidate();
}

void TVnGaugeInfinie::SetProgressCaptions(TProgressCaptions A)
{
  if (A == FLegendes)
    return;
  FLegendes = A;
  TransmettreProprietes();
  Invalider();
  Invalidate();
}

void TVnGaugeInfinie::Redessiner()
{
  TransmettreProprietes();
  TVnDoubleBufferedCtrl::Redessiner();
}

void TVnGaugeInfinie::Demarrer()
{
  if (!GetParentColor())
    SetColor(FFond2);
  // Needs a parent and a window handle, and a second call while the thread runs does not start
  // another.
  if (!GetParent() || !HandleAllocated() || FThread)
    return;
  // The section comes first, because the thread keeps a reference to it.
  FSection = std::make_unique<TSectionJauge>();
  FThread.reset(Creer<TAnimationThread>(*FSection));
  FValeur = 0;
  FDebutMs = TickMonotoneMs();
  // Passed on before Start, so the first step already has its gauge, size and images.
  TransmettreProprietes();
  FThread->Start();
}

void TVnGaugeInfinie::Arreter()
{
  if (!GetParentColor())
    SetColor(FFond1);
  // The order matters: Terminate wakes the thread, WaitFor lets it leave Execute, and only then
  // may the thread and the section it refers to be freed. The main thread must not hold the lock
  // here, or the wait would not end.
  if (FThread) {
    FThread->Terminate();
    FThread->WaitFor();
    FThread.reset();
    FSection.reset();
  }
  if (GetVisible())
    Invalidate();
}

void TVnGaugeInfinie::ImageDisponible()
{
  // A queued call can arrive after Arreter, when there is no thread left to answer.
  if (!FThread)
    return;
  {
    // The inner block releases the lock before Invalidate, because Dessiner takes it as well.
    std::lock_guard LVerrou(FSection->Verrou);
    FThread->RepeintureFaite();
  }
  Invalidate();
}

void TVnGaugeInfinie::SuivreAffichage()
{
  const bool LAffichee = Showing();
  // Acts only on a real change, so a gauge stopped by hand while showing is not restarted by a
  // repeated notification.
  if (LAffichee == FAffichee)
    return;
  FAffichee = LAffichee;
  if (!LAffichee)
    Arreter();
  else if (FStartAuto && !FThread)
    Demarrer();
}

void TVnGaugeInfinie::CMVisibleChanged(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMVisibleChanged(AMessage);
  SuivreAffichage();
}

void TVnGaugeInfinie::Dessiner(int ALargeur, int AHauteur)
{
  TCanvas& c = CanvasCourant();
  if (FThread) {
    std::lock_guard LVerrou(FSection->Verrou);
    const TBitmap& LImage = FThread->DerniereImage();
    // Before the first finished frame there is no image, and only the captions are drawn.
    if (!LImage.Empty())
      c.Draw(0, 0, LImage);
  } else {
    TParametresAnimation P;
    P.Largeur = ALargeur;
    P.Hauteur = AHauteur;
    P.ParPouce = GetCurrentPPI();
    P.JeuCouleur = FJeuCouleur;
    P.Animation = FAnimation;
    P.Legendes = FLegendes;
    P.Fond = CouleurFond();
    P.Min = FMin;
    P.Max = FMax;
    P.Valeur = FValeur;
    // The images are prepared anew for each such painting, since only the thread keeps a set of
    // them.
    DessinerImageAnimation(c, P, TEtatAnimation{}, PreparerImagesAnimation(P));
  }
  DessinerLegendes(c, ALargeur, AHauteur);
}

void TVnGaugeInfinie::DessinerLegendes(TCanvas& C, int ALargeur, int AHauteur)
{
  if (FLegendes.EstVide())
    return;
  // The value -1 tells LignesLegendeProgression to leave out the time line.
  const double LEcoule = FDebutMs >= 0 ? static_cast<double>(TickMonotoneMs() - FDebutMs) / 1000 : -1;
  const std::vector<std::string> LLignes = LignesLegendeProgression(FLegendes, FMin, FMax, FValeur, LEcoule);
  if (LLignes.empty())
    return;
  TParametresAnimation P;
  P.Largeur = ALargeur;
  P.Hauteur = AHauteur;
  P.ParPouce = GetCurrentPPI();
  P.Animation = FAnimation;
  const TRect R = FAnimation == at3CarresAdmin ? Rect(0, 0, ALargeur, AHauteur) : ZoneAnimation(P);
  // For the round animations the text must fit below the image. With 168 x 168 and an arc of 14,
  // (166 - 14 - 84) / 2 leaves 34 for one line, or 17 each for two.
  int LHauteurPolice;
  if (FAnimation == atCarreVarne)
    LHauteurPolice = R.Height() / 2;
  else if (FAnimation == at3CarresAdmin)
    LHauteurPolice = std::max(1, R.Height() - 6);
  else
    LHauteurPolice = (R.Height() - EpaisseurArc(P) - TailleImageAnimation(P).cy) / 2 / static_cast<int>(LLignes.size());
  C.Font().SetStyle({fsBold});
  C.Font().SetColor(FJeuCouleur.CouleurSombre);
  // A negative height asks for the size of the characters without the internal leading; 6 is the
  // minimum when no room is left.
  C.Font().SetHeight(-std::max(6, LHauteurPolice));
  C.Brush().SetStyle(bsClear);
  // One line each, the last one on the bottom of the area.
  const uint32_t LAlignement = (FAnimation == atCarreVarne ? DT_LEFT : DT_CENTER) | DT_SINGLELINE | DT_NOPREFIX;
  const int LHauteurLigne = C.TextHeight("0");
  // The block is centred for at3CarresAdmin: an area of 20 with one line of 14 gives a bottom of
  // 17, so the text runs from 3 to 17. Lines are then placed upwards, hence the reverse loop.
  int LBas = FAnimation == at3CarresAdmin ? R.Top + (R.Height() + LHauteurLigne * static_cast<int>(LLignes.size())) / 2 : R.Bottom;
  for (auto l = LLignes.rbegin(); l != LLignes.rend(); ++l) {
    TRect LLigne = Rect(R.Left + (FAnimation == atCarreVarne ? R.Width() / 4 : 0), LBas - LHauteurLigne, R.Right, LBas);
    C.DrawText(*l, LLigne, LAlignement);
    LBas -= LHauteurLigne;
  }
  C.Brush().SetStyle(bsSolid);
}

// ---- Countdown -----------------------------------------------------------------------------------

THourglass::THourglass(TComponent* AOwner) : TVnDoubleBufferedCtrl(AOwner)
{
  TFont LPolice = GetFont();
  LPolice.SetSize(7);
  LPolice.SetStyle({fsBold});
  LPolice.SetColor(CouleurPolice());
  SetFont(LPolice);
}

void THourglass::SetTemps(int64_t ADebut, double AMin, double AMax, double APosition)
{
  FDebut = ADebut;
  FMin = AMin;
  FMax = AMax;
  FPosition = APosition;
  MarquerPret();
  // Redraws only after a move of more than about 1.1% of the range, or 4 degrees: on 0 to 100,
  // after a drawing at 10, position 11 is skipped and 11.2 is drawn. A negative last position
  // forces the first drawing.
  if (FMax > FMin && GetVisible() && (FDernierePosition < 0 || (FPosition - FDernierePosition) / (FMax - FMin) > 0.011111)) {
    FDernierePosition = FPosition;
    ++FRedessins;
    Redessiner();
  }
}

std::string THourglass::TexteRestant(int64_t AMaintenant) const
{
  double LRestant = 0;
  // Before any progress no rate can be worked out, so the remainder stays 0 and the text shows 1
  // second.
  if (FPosition > FMin)
    LRestant = (FMax - FMin - FPosition) * static_cast<double>(AMaintenant - FDebut) / 1000 / (FPosition - FMin);
  return Format(VnGaugeInfinie_RS_SecondesRestantes_D, {static_cast<int>(std::trunc(LRestant)) + 1});
}

void THourglass::CMVisibleChanged(TMessage& AMessage)
{
  TVnDoubleBufferedCtrl::CMVisibleChanged(AMessage);
  if (AMessage.WParam == 0)
    Reinitialiser();
}

void THourglass::Dessiner(int ALargeur, int AHauteur)
{
  TCanvas& c = CanvasCourant();
  const int a = std::min(ALargeur, AHauteur);
  TRect LCarre = Bounds(0, 0, a, a);
  c.Pen().SetStyle(psClear);
  EncadrerRectangle(LCarre, CouleurSeparateur());
  LCarre = Reduire(LCarre, 4);
  c.Brush().SetColor(CouleurFondPanneau());
  DessinerEllipse(LCarre, 0, HachureSolide);
  if (FMax > FMin) {
    const double LAngle = (FPosition - FMin) * 360 / (FMax - FMin);
    c.Brush().SetColor(CouleurAccent());
    // Sectors of 8 degrees every 10, starting at the top: a quarter of the range gives an angle of
    // 90 and nine sectors. The limit of 360 stops the loop when the position passes FMax.
    for (int d = 0; d < LAngle && d < 360; d += 10)
      DessinerSecteur(LCarre, {}, {}, 270 + d, 8, 0, HachureSolide);
  }
  c.Brush().SetColor(CouleurFondPanneau());
  DessinerEllipse(Reduire(LCarre, a / 7), 0, HachureSolide);
  c.Pen().SetStyle(psSolid);
  c.Font().SetColor(clWhite);
  DessinerTexteGlyvo(c, Reduire(LCarre, a / 3), "\xEE\xA5\xB5", taCenter, taVerticalCenter, clNone, clNone);  // U+E975
  // The glyph was drawn with a white canvas font, so the control's own font is put back for the
  // text.
  c.Font().Assign(GetFont());
  c.Brush().SetStyle(bsClear);
  TRect LTexte = Rect(LCarre.Left, LCarre.Top + LCarre.Height() * 2 / 3, LCarre.Right, LCarre.Bottom);
  c.DrawText(TexteRestant(TickMonotoneMs()), LTexte, DT_CENTER | DT_TOP | DT_SINGLELINE);
  c.Brush().SetStyle(bsSolid);
}

#pragma once
// The endless gauge: the toolkit's animated wait indicator (wait forms, authentication
// screens), which can also show a progress value as a percentage or as the value over the
// maximum; and the countdown disc that fills as an operation advances.
//
//   TVnGaugeInfinie* LJauge = Creer<TVnGaugeInfinie>(LFiche);
//   LJauge->SetAnimationType(atSpeedVariation);
//   LJauge->SetProgressCaptions({pcPerCent});
//   LJauge->SetParent(LFiche);
//   LJauge->Demarrer();
//   LJauge->SetProgression(0, LTotal, LFait);
//
// The animation keeps moving while the main thread is busy: its thread draws each frame into
// an image of its own under the lock it shares with the gauge and asks the main thread for a
// repaint; the gauge copies the last frame when it paints. The thread never touches a window
// and never spins: it waits on the lock's condition between frames. The texts (captions, the
// fallback glyph) are laid out on the main thread only, since the text layout is not shared
// between threads.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "CommunProduits/Affichage/Dessin/CouleursSkin.h"
#include "CommunProduits/Affichage/Fiches/VnDoubleBufferedCtrl.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "Plateforme/Systeme/Ensemble.h"
#include "Plateforme/Threads/Thread.h"

VN_RESOURCESTRING(VnGaugeInfinie_RS_SecondesRestantes_D, "%ds restante(s)");

VN_ENUMERATION(TProgressCaption, pcPerCent, pcElapsed, pcMinMax);
using TProgressCaptions = TEnsemble<TProgressCaption>;

// The resource names of the frame images of an animation ("%.2d": the frame number) and their
// count; none for the animations drawn from shapes alone.
int NombreImagesAnimation(TProgressionAnimation AAnimation);
std::string NomImageAnimation(TProgressionAnimation AAnimation, int AIndex);
// The fallback glyph of a frame image that cannot be loaded.
inline constexpr const char* GlypheImageAbsente = "\xEE\xA5\xB1";  // U+E971

// The caption lines of a progress value: elapsed and estimated seconds (pcElapsed, when
// ASecondesEcoulees >= 0 and the value is past the minimum), then the percentage (pcPerCent)
// or the value over the maximum (pcMinMax).
std::vector<std::string> LignesLegendeProgression(TProgressCaptions ALegendes, int AMin, int AMax, int AValeur, double ASecondesEcoulees);

// What a frame is drawn from: the gauge's properties as the thread received them.
struct TParametresAnimation
{
  int Largeur = 0, Hauteur = 0, ParPouce = 96;
  TJeuxCouleurs JeuCouleur;
  TProgressionAnimation Animation = at3CarresAdmin;
  TProgressCaptions Legendes;
  TColor Fond = clWhite;
  int Min = 0, Max = 100, Valeur = 0;
};

// Where an animation is: advanced by one loop turn of the thread.
struct TEtatAnimation
{
  int Position = 0;
  int IndexImage = 0;
  int Tours = 0;
  bool Alternance = false;
};

// The frame images of an animation at the size its frames take in a gauge of that size, each
// on the background colour; a missing one is the fallback glyph (ADeSecours tells which).
std::vector<TBitmap> PreparerImagesAnimation(const TParametresAnimation& AParams, std::vector<bool>* ADeSecours = nullptr);
TSize TailleImageAnimation(const TParametresAnimation& AParams);
// One frame, shapes and images (no text): safe on any thread, each with its own canvas.
void DessinerImageAnimation(TCanvas& ACanvas, const TParametresAnimation& AParams, const TEtatAnimation& AEtat,
                            const std::vector<TBitmap>& AImages);
// The next position, frame image and alternation after a frame.
void AvancerAnimation(const TParametresAnimation& AParams, TEtatAnimation& AEtat, int ANombreImages);

class TVnGaugeInfinie;

// The lock a gauge shares with its thread, and the condition the thread waits on.
struct TSectionJauge
{
  std::mutex Verrou;
  std::condition_variable Reveil;
};

class TAnimationThread : public TThread
{
  VN_CLASSE(TAnimationThread, TThread)
public:
  explicit TAnimationThread(TSectionJauge& ASection);
  ~TAnimationThread() override;
  // Called under the section's lock. The frames are prepared again at each call.
  void SyncProps(TVnGaugeInfinie* AJauge, int AWidth, int AHeight, int APPI, const TJeuxCouleurs& AJeuCouleur,
                 TProgressionAnimation AAnimationType, TProgressCaptions ACaptionsType, TColor ABkgGroundColor);
  void SyncPosition(int AMin, int AMax, int APosition);
  // Under the section's lock: the last frame drawn (empty before the first).
  const TBitmap& DerniereImage() const { return FImage; }
  int ImagesDessinees() const { return FImagesDessinees; }
  const std::vector<bool>& ImagesDeSecours() const { return FDeSecours; }
  // Called on the main thread when a repaint it asked for ran.
  void RepeintureFaite() { FRepeintureDemandee = false; }

protected:
  void Execute() override;
  void TerminatedSet() override;

private:
  TSectionJauge& FSection;
  TVnGaugeInfinie* FJauge = nullptr;  // weak: the gauge stops the thread before it goes
  TParametresAnimation FParams;
  TEtatAnimation FEtat;
  std::vector<TBitmap> FImages;
  std::vector<bool> FDeSecours;
  TBitmap FTampon;  // drawn by the thread
  TBitmap FImage;  // the last frame, read by the gauge
  int FImagesDessinees = 0;
  bool FRepeintureDemandee = false;
};

class TVnGaugeInfinie : public TVnDoubleBufferedCtrl
{
  VN_CLASSE(TVnGaugeInfinie, TVnDoubleBufferedCtrl)
public:
  explicit TVnGaugeInfinie(TComponent* AOwner = nullptr);
  ~TVnGaugeInfinie() override;

  void Demarrer();
  void Arreter();
  bool EnCours() const { return FThread != nullptr; }
  TAnimationThread* Thread() const { return FThread.get(); }
  TSectionJauge* Section() const { return FSection.get(); }
  void SetProgression(int AMin, int AMax, int AValeur);
  int GetMin() const { return FMin; }
  int GetMax() const { return FMax; }
  int GetValeur() const { return FValeur; }
  TProgressionAnimation GetAnimationType() const { return FAnimation; }
  void SetAnimationType(TProgressionAnimation A);
  TProgressCaptions GetProgressCaptions() const { return FLegendes; }
  void SetProgressCaptions(TProgressCaptions A);
  bool GetStartAuto() const { return FStartAuto; }
  void SetStartAuto(bool A) { FStartAuto = A; }
  int HauteurPreferee() const;
  TColor CouleurFond() const;
  const TJeuxCouleurs& GetJeuCouleur() const { return FJeuCouleur; }
  void SetJeuCouleur(const TJeuxCouleurs& A);
  // The start of the elapsed-time caption (a running gauge sets it when it starts).
  void SetDebut(int64_t ATickMs) { FDebutMs = ATickMs; }
  void Redessiner() override;
  void SetParent(TWinControl* AParent) override;

protected:
  void Dessiner(int ALargeur, int AHauteur) override;
  void CMVisibleChanged(TMessage& AMessage) override;

private:
  friend class TAnimationThread;
  void ImageDisponible();
  void TransmettreProprietes();
  void DessinerLegendes(TCanvas& ACanvas, int ALargeur, int AHauteur);
  void SuivreAffichage();
  TObjetPossede<TAnimationThread> FThread;
  std::unique_ptr<TSectionJauge> FSection;
  int FMin = 0, FMax = 100, FValeur = 0;
  TProgressionAnimation FAnimation = at3CarresAdmin;
  TProgressCaptions FLegendes;
  bool FStartAuto = false;
  TJeuxCouleurs FJeuCouleur;
  TColor FFond1, FFond2;
  int64_t FDebutMs = -1;
  bool FAffichee = false;
};

// The countdown disc: fills with the advance and shows the estimated seconds left.
class THourglass : public TVnDoubleBufferedCtrl
{
  VN_CLASSE(THourglass, TVnDoubleBufferedCtrl)
public:
  explicit THourglass(TComponent* AOwner = nullptr);
  // ADebut: the start as a tick of the monotonic clock (ms).
  void SetTemps(int64_t ADebut, double AMin, double AMax, double APosition);
  void Reinitialiser() { FDernierePosition = -1; }
  int Redessins() const { return FRedessins; }
  // The text under the glyph at that moment.
  std::string TexteRestant(int64_t AMaintenant) const;

protected:
  void Dessiner(int ALargeur, int AHauteur) override;
  void CMVisibleChanged(TMessage& AMessage) override;

private:
  double FMin = 0, FMax = 0, FPosition = 0;
  int64_t FDebut = 0;
  double FDernierePosition = -1;
  int FRedessins = 0;
};

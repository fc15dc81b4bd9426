/*
 * Holds back the realisation of cell controls while the grid scrolls. Controls enter through
 * Inscrire, wait in FControles until they report ready, and leave it in Actualiser just before
 * being realised. Grid events start or prolong a scroll through Demarrer, and the bar's release or
 * the timer ends it through Terminer. Brancher has to come before these, since the grid and timer
 * pointers are used without a test.
 */
#include "CommunProduits/Affichage/Selections/ListeSelec/DefilementListeSelec.h"

#include <algorithm>
#include <utility>

#include "CommunProduits/Affichage/Liste/VnSkinListe.h"
#include "CommunProduits/Affichage/Selections/ControleParesseux.h"
#include "Plateforme/Threads/FileSynchronisations.h"
#include "Plateforme/Vcl/ExtCtrls.h"

namespace
{
// The scroll timer: short while the top row moves, longer for a drag of the bar.
constexpr uint32_t cIntervalleDefilementBarre = 500;
constexpr uint32_t cIntervalleDefilementHaut = 50;
}  // namespace

TDefilementListeSelec::TDefilementListeSelec(std::function<bool()> AVisible, std::function<void()> AApresRealisation)
    : FVisible(std::move(AVisible)), FApresRealisation(std::move(AApresRealisation))
{
  // A freed control is also erased from FControles, so the raw pointers kept there do not outlive
  // their objects.
  FGarde = NouvelleGardeComposants([this](TComponent* AControle) { std::erase(FControles, AControle); });
}

// The closures queued and not run yet go with the list.
TDefilementListeSelec::~TDefilementListeSelec() { RetirerSynchronisations(this); }

void TDefilementListeSelec::Brancher(TVarneListe* AGrille, TTimer* ATimer)
{
  FGrille = AGrille;
  FTimer = ATimer;
  FTimer->OnTimer = TNotifyEvent(this, &TDefilementListeSelec::SurTimer);
}

void TDefilementListeSelec::Inscrire(TControleParesseuxBase* AControle, intptr_t AValeur)
{
  if (!AControle)
    return;
  // Watched before the closure is queued, so that the closure can tell whether the control was
  // freed in between.
  FGarde->Surveiller(AControle);
  Differer(
    [this, AControle, AValeur] {
      if (!FGarde->Surveille(AControle))
        return;
      // FEnCours is read when the closure runs, so the control gets the scrolling state of that
      // moment and not that of its registration.
      AControle->Initialiser(FGrille, AValeur, FEnCours);
      FControles.push_back(AControle);
    },
    this);
}

void TDefilementListeSelec::Signaler(TControleParesseuxBase* AControle)
{
  if (!AControle)
    return;
  FGarde->Surveiller(AControle);
  Differer(
    [this, AControle] {
      if (FGarde->Surveille(AControle))
        AControle->SignalerDefilement(FEnCours);
    },
    this);
}

void TDefilementListeSelec::Actualiser()
{
  // While the list is hidden nothing is taken out, so ready controls wait for a later call.
  if (!FVisible())
    return;
  std::vector<TControleParesseuxBase*> LPrets;
  auto it = std::remove_if(FControles.begin(), FControles.end(), [&LPrets](TObject* AObjet) {
    auto* LControle = dynamic_cast<TControleParesseuxBase*>(AObjet);
    // Controls not ready yet stay registered, in their order, for the next pass.
    if (!LControle || !LControle->EstPret())
      return false;
    LPrets.push_back(LControle);
    return true;
  });
  FControles.erase(it, FControles.end());
  // Taken out first: a control realised may register others, or free one of those ready.
  for (TControleParesseuxBase* LControle : LPrets)
    if (FGarde->Surveille(LControle))
      LControle->Realiser();
  if (FApresRealisation)
    FApresRealisation();
}

void TDefilementListeSelec::Demarrer(uint32_t AIntervalle)
{
  if (!FEnCours) {
    // Done before the flag rises, so controls already ready are realised ahead of the scroll.
    // Later calls in the same scroll skip this block.
    Actualiser();
    FEnCours = true;
    FTimer->SetEnabled(true);
  }
  // Set on every call: a bar drag that then moves the top row goes from 500 to 50.
  FTimer->SetInterval(AIntervalle);
}

void TDefilementListeSelec::Terminer()
{
  FGrille->Invalidate();
  // The flag is still up during this pass, so code it calls that reads EnCours() still sees a
  // scroll.
  Actualiser();
  FTimer->SetEnabled(false);
  FEnCours = false;
}

void TDefilementListeSelec::SurDebutDefilement(TObject* ASender)
{
  (void)ASender;
  Demarrer(cIntervalleDefilementBarre);
}

void TDefilementListeSelec::SurPreTopLeft(TObject* ASender, const TListCoord& AAncien, const TListCoord& ANouveau)
{
  (void)ASender;
  (void)AAncien;
  (void)ANouveau;
  Demarrer(cIntervalleDefilementHaut);
}

void TDefilementListeSelec::SurFinDefilement(TObject* ASender)
{
  (void)ASender;
  Terminer();
}

void TDefilementListeSelec::SurHauteursLignes(TObject* ASender)
{
  (void)ASender;
  Actualiser();
}

void TDefilementListeSelec::SurTimer(TObject* ASender)
{
  (void)ASender;
  Terminer();
}

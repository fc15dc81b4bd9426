// The look of the journal in real windows, over a fixed page of two categories and three levels:
// the frame flat and grouped by category, the general dialog and the modal form.
#include "tests/Commun/ComparaisonCaptures.h"

#include <cstdlib>
#include <ctime>

#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Affichage/Liste/VnSkinListeAscenseurs.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// 2026-12-05 12:00:00 UTC: the day after the newest event.
int64_t Horloge() { return 13440945600000; }

// Everything lives as long as the child process that draws it.
IPtr<ISourceJournalEvenements> SourceFixe(bool AHistoriqueSeul = false)
{
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  // The clock and the time zone are fixed before a frame is built, so that what depends on the
  // current time or on local time does not change from one machine or day to the next.
  InstallerHorlogeTraces(&Horloge);
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  // The image cache is registered under its interface before a window is created, and the static
  // pointer above keeps it alive while the windows draw.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                      IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache.get())));
  static IPtr<TSourceJournalEssai> LSource(Creer<TSourceJournalEssai>());
  const std::string H = "<CATEGORIE>HIST</CATEGORIE>", S = "<CATEGORIE>SECURITE</CATEGORIE>";
  // The events are given oldest first, with statuses 0, 1 and 2 for the three levels. The false at
  // the end says that no older journal follows, so page 0 holds all the data.
  LSource->Pages[0] = Page(Evenement(H, "0", "Connexion de l'administrateur depuis 10.0.0.4", "2026-12-01T09:12:05.000+01:00") +
                             Evenement(S, "1", "Niveau de sécurité changé : Renforcé", "2026-12-02T14:30:00.000+01:00") +
                             Evenement(H, "0", "Sauvegarde de la base terminée", "2026-12-03T02:00:41.000+01:00") +
                             Evenement(S, "2", "Adresse 10.0.0.77 bloquée après cinq échecs de connexion", "2026-12-04T18:45:10.000+01:00"),
                           false);
  // The update service's journal holds its own category only.
  if (AHistoriqueSeul)
    LSource->Pages[0] = Page(Evenement(H, "0", "Mise à jour 2026.4 installée", "2026-12-01T09:12:05.000+01:00") +
                               Evenement(H, "1", "Mise à jour 2026.5 : redémarrage nécessaire", "2026-12-03T02:00:41.000+01:00"),
                             false);
  return IPtr<ISourceJournalEvenements>(LSource.get());
}

// A plain form placed away from the screen's centre, where the X server's pointer rests.
HWND FrameDansFiche(bool AGroupe)
{
  // The source comes first because it also installs the clock, the time zone and the image cache
  // that the frame relies on.
  IPtr<ISourceJournalEvenements> LSource = SourceFixe();
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Journal");
  f->SetBounds(40, 40, 820, 300);
  auto* LFrame = Creer<TFrameJournalDesEvenements>(f);
  LFrame->SetAlign(alClient);
  LFrame->SetParent(f);
  LFrame->Initialiser(LSource, {}, TypeDescripteurArticle{}, nullptr, nullptr, nullptr);
  if (AGroupe) {
    // Pressing the button this way does not run its handler, so the handler is called by hand on
    // the next line. Both come before Show, so the window first appears already grouped.
    LFrame->ListeEvenements()->GetBoutonInterne(bCumulEnListe)->SetEnfonceSansClic(true);
    LFrame->BoutonFamillesClick(nullptr);
  }
  f->Show();
  return f->Handle();
}

// The frame is handed back through the last argument; the capture itself needs just the handle of
// the dialog around it.
HWND BoiteGenerale()
{
  TFrameJournalDesEvenements* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite = CreerBoiteJournalDesEvenements("Journal des envois", SourceFixe(), {"HIST", "SECURITE"},
                                                                      TypeDescripteurArticle{}, nullptr, nullptr, nullptr, LFrame);
  LBoite->SetBounds(40, 40, 820, 320);
  LBoite->Show();
  return LBoite->Handle();
}

// Shown with Show and not modally, so the call returns and the handle can be given to the capture.
// Only the position is set here, the size being left to the form.
HWND FicheModale()
{
  auto* LFiche = Creer<TFicheModaleJournalEvenements>(Application);
  LFiche->Preparer(SourceFixe(true), {"HIST"}, TypeDescripteurArticle{}, nullptr, nullptr, nullptr);
  LFiche->SetLeft(40);
  LFiche->SetTop(40);
  LFiche->Show();
  return LFiche->Handle();
}
}  // namespace

// GoogleTest runs suites whose names end in DeathTest before the others. As the drawing happens in
// a child process, the clock, the environment and the static objects set up for it stay out of the
// parent.
TEST(CapturesJournalDeathTest, FrameAPlat)
{
  VN_COMPARER_CAPTURE(
    "Journal/FrameAPlat", []() -> HWND { return FrameDansFiche(false); }, (TToleranceCapture{24, 0.002}));
}

// Same form, bounds and events as FrameAPlat, so grouping is the one difference between the two
// pictures.
TEST(CapturesJournalDeathTest, FrameParCategorie)
{
  VN_COMPARER_CAPTURE(
    "Journal/FrameParCategorie", []() -> HWND { return FrameDansFiche(true); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesJournalDeathTest, BoiteGenerale)
{
  VN_COMPARER_CAPTURE(
    "Journal/BoiteGenerale", []() -> HWND { return BoiteGenerale(); }, (TToleranceCapture{24, 0.002}));
}

// Uses the page with the history category alone: two events, at levels 0 and 1.
TEST(CapturesJournalDeathTest, FicheModale)
{
  VN_COMPARER_CAPTURE(
    "Journal/FicheModale", []() -> HWND { return FicheModale(); }, (TToleranceCapture{24, 0.002}));
}

// The look of the mail-sending journal window over three mail events of the server.
#include <cstdlib>
#include <ctime>

#include "AdminServeur/Messagerie/JournalEnvoiCourrier.h"
#include "CommunProduits/Affichage/Fiches/ImplGestionCacheImages.h"
#include "CommunProduits/Affichage/Fiches/VnBoiteDeDialogue.h"
#include "CommunProduits/Fondation/HorodatageTracesEssais.h"
#include "CommunProduits/Fondation/SingletonDictionnaireExtensions.h"
#include "CommunProduits/Journal/Ecrans/FrameJournalDesEvenements.h"
#include "tests/Commun/ComparaisonCaptures.h"
#include "tests/CommunProduits/Journal/Ecrans/JournalEcransEssai.h"

namespace
{
// 2026-12-05 12:00:00 UTC: the day after the newest event.
int64_t Horloge() { return 13440945600000; }

// Everything lives as long as the child process that draws it.
HWND Fenetre()
{
  ::setenv("TZ", "Europe/Paris", 1);
  ::tzset();
  // The installed clock returns the same instant at every call, so whatever reads it gives the
  // same result on any day. The time zone is fixed just above for the same reason: the events
  // carry the offset +01:00, which is Paris time in December.
  InstallerHorlogeTraces(&Horloge);
  static IPtr<TGestionCacheImages> LCache(Creer<TGestionCacheImages>());
  // Registered before the journal window is built, so a lookup of the image cache by its IID
  // already succeeds while the window is being created.
  TSingletonDictionnaireExtensions::AjouterExtensions({IGestionCacheImages::IID},
                                                      IPtr<IInterface>(static_cast<IGestionCacheImages*>(LCache.get())));
  static IPtr<TSourceJournalEssai> LSource(Creer<TSourceJournalEssai>());
  const std::string H = "<CATEGORIE>HIST</CATEGORIE>", S = "<CATEGORIE>SECURITE</CATEGORIE>";
  // One page with three events in rising order of identifier and date. The second belongs to the
  // SECURITE category and the two others to HIST, so both categories appear in the picture.
  LSource->Pages[0] =
    Page(Evenement(H, "0", "Envoi d'e-mails : 12 envoyés (bulletins du 1er trimestre)", "2026-12-01T09:12:05.000+01:00") +
           Evenement(S, "1", "Paramètres SMTP modifiés : expéditeur « Secrétariat du collège »", "2026-12-02T14:30:00.000+01:00") +
           Evenement(H, "2", "Envoi d'e-mails : 1 échec (parent.eleve@exemple.fr refusé par le serveur)", "2026-12-04T18:45:10.000+01:00"),
         false);
  IPtr<IInformationApplication> LIdentite(
    Creer<TInformationApplication>("BREVANE", PVN_BREVANE, GAI_AdminServeurDonnees, TypeVersion{2024, 1, 0, 7}, win64, FRANCE, seAucune));
  TFrameJournalDesEvenements* LFrame = nullptr;
  TVnBoiteDeDialogueGenerale* LBoite =
    CreerBoiteJournalDesEvenements(TitreJournalEnvoiCourrier(LIdentite), IPtr<ISourceJournalEvenements>(LSource.get()),
                                   CategoriesJournalEnvoiCourrier(false), TypeDescripteurArticle{}, LIdentite, nullptr, nullptr, LFrame);
  // Position and size are set before the window is shown; the reference picture is tied to this
  // size.
  LBoite->SetBounds(40, 40, 820, 320);
  LBoite->Show();
  return LBoite->Handle();
}
}  // namespace

TEST(CapturesJournalEnvoiCourrierDeathTest, TroisEvenements)
{
  // The window is built inside the lambda and not beforehand, so the time zone, the clock and the
  // registered cache are set in the process that draws it.
  VN_COMPARER_CAPTURE(
    "Messagerie/JournalEnvoiCourrier", []() -> HWND { return Fenetre(); }, (TToleranceCapture{24, 0.002}));
}

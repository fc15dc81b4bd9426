// The look of the security settings page in a real window: the address tab with every list filled,
// the workstations tab with a suspended address, the journal tab (empty until its frame exists),
// and the red warning of settings under which no client could connect.
#include "AdminServeur/Fenetre/FicheParametreSecuriteClientServeur.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Affichage/Fiches/VnSkinData.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/TempsUtc.h"
#include "Plateforme/Vcl/ComCtrls.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"
#include "tests/AdminServeur/Serveurs/ServiceSecuriteEssai.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
class TFicheCaptureSecurite : public TVnSkinForm
{
  VN_CLASSE(TFicheCaptureSecurite, TVnSkinForm)
public:
  TFicheCaptureSecurite(TComponent* AOwner, const char* ACaption) : TVnSkinForm(AOwner, TSansRessource{}, ACaption, 1) {}
};

// Relire gets its connection through GetInterlocuteur, so this override lets a test put its own
// object behind the cache without any network.
class TCacheCaptureSecurite : public TGestionCacheParametresSecurite
{
  VN_CLASSE(TCacheCaptureSecurite, TGestionCacheParametresSecurite)
public:
  // Gives the object held in FInterlocuteur and answers true even if that field is still empty, so
  // the field must be set before the cache is read.
  bool GetInterlocuteur(IPtr<IInterlocuteur>& AInterlocuteur) override
  {
    AInterlocuteur = IPtr<IInterlocuteur>(static_cast<IInterlocuteur*>(FInterlocuteur.get()));
    return true;
  }
  IPtr<TInterlocuteur> FInterlocuteur;
};

TypeBlocIp Bloc(const char* AAdresse, int ABits) { return TypeBlocIp::Create(TexteVersAdresseIP(AAdresse), ABits); }

// Everything lives as long as the child process that draws it.
HWND PageDansFiche(bool AConsistant, int AOnglet)
{
  // Static, because the published service keeps working from the address of LEtat, and the window
  // is drawn after this function has returned.
  static TEtatServiceSecuriteEssai LEtat;
  static IPtr<TCacheCaptureSecurite> LCache(Creer<TCacheCaptureSecurite>());
  TValeursSecuriteEssai& V = LEtat.Valeurs;
  V.Niveau = 3;
  V.Filtrage = true;
  V.ParInterdiction = false;
  V.Interdiction = 8 | 16;
  V.Consistant = AConsistant;
  V.Blocs[ParametreSecurite_AdressePrivilegiee] = {Bloc("192.168.10.0", 24), Bloc("10.20.0.7", 32)};
  V.Blocs[ParametreSecurite_AdresseControlee] = {Bloc("10.0.0.0", 8), Bloc("172.16.0.0", 12), Bloc("2001:db8::", 32)};
  V.Blocs[ParametreSecurite_AdresseServeurHttp] = {Bloc("192.168.1.0", 24)};
  V.Blocs[ParametreSecurite_AdresseRelais] = {Bloc("192.168.2.0", 25), Bloc("192.168.2.200", 32)};
  // At 9:41:07 of a fixed day, whatever the day the test runs.
  TDateTime LJour = 0;
  (void)TryEncodeDate(2024, 3, 12, LJour);
  // A TDateTime counts days, with the time as a fraction: 9:41:07.500 adds 34867.5 / 86400, about
  // 0.4036, to LJour.
  const int64_t LTick = DateTimeEnTick(LJour + EncodeTime(9, 41, 7, 500), false);
  V.Postes = {{{192, 168, 10, 14}, "POSTE-CDI", false, 0, LTick}, {{10, 0, 3, 77}, "", true, 2, LTick}};
  LCache->FInterlocuteur = Creer<TInterlocuteur>(1024u, nullptr);
  PublierServiceSecuriteEssai(LCache->FInterlocuteur->GetListeProxies(), &LEtat);
  // Comes after the values are filled and the service is published, since it reads them through
  // FInterlocuteur.
  LCache->Relire();

  auto* f = Creer<TFicheCaptureSecurite>(Application, "Paramètres de sécurité");
  f->SetBounds(20, 20, 1100, 720);
  auto* LSkin = Creer<TVnSkinData>(f);
  LSkin->SetJeuCouleurs({0xF5E6D6, 0xE0B890, 0xB06A2C, 0x5A3210, "Bleu"});
  f->SetVnSkinData(LSkin);
  auto* LPage = Creer<TFicheParametreSecuriteClientServeur>(f);
  LPage->SetParent(f);
  LPage->SetAlign(alClient);
  TypeGenresServis LGenres;
  for (TypeGenreApplicationVarne g : {GAI_ServeurDonnees, GAI_ServeurHttp, GAI_Relais})
    LGenres.Inclure(g);
  LPage->Initialiser(LCache.get(), ApplicationAdministrationEssai(), nullptr, nullptr, LGenres, "MFicheParametresSecurite");
  f->Show();
  // Tab 0 needs no switch. For the others the change handler is called by hand: in the VCL,
  // setting the page index from code does not raise OnChange.
  if (AOnglet > 0) {
    LPage->PageControl()->SetActivePageIndex(AOnglet);
    LPage->PageControlSecuriteChange(LPage->PageControl());
  }
  return f->Handle();
}

TEST(CapturesFicheParametreSecuriteDeathTest, GestionDesAdresses)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresSecuriteAdresses", []() -> HWND { return PageDansFiche(true, 0); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheParametreSecuriteDeathTest, VoirLesConnexions)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresSecuriteConnexions", []() -> HWND { return PageDansFiche(true, 1); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheParametreSecuriteDeathTest, JournalDesEvenements)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresSecuriteJournal", []() -> HWND { return PageDansFiche(true, 2); }, (TToleranceCapture{24, 0.002}));
}

// Same data and tab as the GestionDesAdresses capture; just the Consistant flag differs, so a
// difference between the two pictures comes from it.
TEST(CapturesFicheParametreSecuriteDeathTest, ParametresIncoherents)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/ParametresSecuriteIncoherents", []() -> HWND { return PageDansFiche(false, 0); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace

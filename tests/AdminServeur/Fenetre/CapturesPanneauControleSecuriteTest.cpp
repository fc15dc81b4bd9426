// The look of the connected-addresses control panel in a real window: a suspended address with
// its red mark and its suspensions, two machines behind one address, an IPv6 address, by time
// and by address; debug points off.
#include "tests/Commun/ComparaisonCaptures.h"

#include "AdminServeur/Fenetre/FrameCP_PanneauControleSecuriteClientServeur.h"
#include "CommunProduits/Fondation/FormatDateHeure.h"
#include "CommunProduits/Fondation/TempsUtc.h"

namespace
{
TypeIPPosteConnecte Poste(std::vector<uint8_t> AIP, std::string AMachine, int32_t AMinute, bool ASuspendu, uint32_t ASuspensions)
{
  TDateTime LJour = 0;
  (void)TryEncodeDate(2024, 3, 12, LJour);
  TypeIPPosteConnecte P;
  P.IP = std::move(AIP);
  P.IdentifiantMachine = std::move(AMachine);
  // Half a second past the minute: the conversions back and forth may lose a millisecond.
  P.TickcountDernierEvenement = DateTimeEnTick(LJour + EncodeTime(14, AMinute, 0, 500), false);
  P.EnBlackListe = ASuspendu;
  P.NombreSuspension = ASuspensions;
  P.PointBlackList = 40;
  return P;
}

// A plain form placed away from the screen's centre, where the X server's pointer rests: no row
// is hovered.
HWND PanneauDansFiche(bool AParAdresse)
{
  auto* f = Creer<TForm>(Application);
  f->SetCaption("Voir les connexions");
  f->SetBounds(40, 40, 620, 340);
  auto* LPanneau = Creer<TFrameCP_PanneauControleSecuriteClientServeur>(f);
  LPanneau->SetAlign(alClient);
  LPanneau->SetParent(f);
  LPanneau->FNiveau = 3;
  LPanneau->Charger({
    Poste({192, 168, 1, 77}, "SALLE-B-04", 2, true, 3),
    Poste({10, 0, 0, 5}, "PC-A", 9, false, 0),
    Poste({10, 0, 0, 5}, "PC-B", 5, false, 1),
    Poste({10, 0, 0, 5}, "", 7, false, 0),
    Poste({0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x2a}, "PORTABLE-3", 11, false, 0),
  });
  if (AParAdresse)
    LPanneau->ListeIPPosteConnecte()->SetNomColonneTri(1, NomColonnePosteConnecte(colPosteconnecteIP));
  LPanneau->Construire();
  f->Show();
  return f->Handle();
}
}  // namespace

TEST(CapturesPanneauControleSecuriteDeathTest, AdresseSuspendue)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/PanneauControleSecurite", []() -> HWND { return PanneauDansFiche(false); }, (TToleranceCapture{24, 0.002}));
}

// By address: the anonymous address in bold, the machines behind it in italics under it.
TEST(CapturesPanneauControleSecuriteDeathTest, TrieeParAdresse)
{
  VN_COMPARER_CAPTURE(
    "Fenetre/PanneauControleSecuriteParAdresse", []() -> HWND { return PanneauDansFiche(true); }, (TToleranceCapture{24, 0.002}));
}

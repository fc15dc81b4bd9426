// The look of the browser-launch dialog: the explanation, the two ways to sign in with the QR
// code of the address, the code, and the waiting panel; then with its red line when no browser
// could be started.
#include "AdminServeur/Messagerie/FicheLancementAuthNavigateur.h"
#include "CommunProduits/Affichage/Fiches/VnGaugeInfinie.h"
#include "CommunProduits/Affichage/Fiches/VnStdCtrls.h"
#include "tests/Commun/ComparaisonCaptures.h"

namespace
{
class TFicheSansNavigateur : public TFicheLancementAuthNavigateur
{
  VN_CLASSE(TFicheSansNavigateur, TFicheLancementAuthNavigateur)
public:
  using TFicheLancementAuthNavigateur::TFicheLancementAuthNavigateur;

protected:
  bool OuvrirAdresse(const std::string&) override { return false; }
};

HWND Fiche(bool ASansNavigateur)
{
  TypeDemandeAuthNavigateur LDemande;
  LDemande.Code = "HV7K-QP2M";
  LDemande.Adresse = "https://login.example.com/device?code=R-8F3A21C9";
  LDemande.HtmlExplications =
    "<p>Pour autoriser l'envoi des courriels, connectez-vous avec le compte de messagerie de <b>l'établissement</b>.</p>";
  TFicheLancementAuthNavigateur* f =
    ASansNavigateur ? Creer<TFicheSansNavigateur>(Application, LDemande) : Creer<TFicheLancementAuthNavigateur>(Application, LDemande);
  // no poll and a still gauge: the picture is the dialog's, not the moment's
  f->TmPull()->SetEnabled(false);
  f->VnGauge()->SetStartAuto(false);
  f->Show();
  f->VnGauge()->Arreter();
  f->SetLeft(20);
  f->SetTop(20);
  if (ASansNavigateur)
    f->BtnNavigateur()->Click();
  return f->Handle();
}

TEST(CapturesFicheLancementAuthNavigateurDeathTest, AvecQRCode)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/LancementAuthNavigateur", []() -> HWND { return Fiche(false); }, (TToleranceCapture{24, 0.002}));
}

TEST(CapturesFicheLancementAuthNavigateurDeathTest, SansNavigateur)
{
  VN_COMPARER_CAPTURE(
    "Messagerie/LancementAuthNavigateurSansNavigateur", []() -> HWND { return Fiche(true); }, (TToleranceCapture{24, 0.002}));
}
}  // namespace

#include "AdminServeur/Serveurs/BoitesMessagesReseau.h"

#include <algorithm>

#include "CommunProduits/Affichage/Controles/FrameNCheckBox.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "Plateforme/Vcl/Forms.h"

namespace
{
TypeOptionsMessage Options(bool AHtml) { return AHtml ? TypeOptionsMessage{omHtml} : TypeOptionsMessage{}; }

// The added button closes its box with OK and says so.
struct TBoutonQuiFerme
{
  TVnInformationNCheckBox* Boite;
  bool Clique = false;
  void Cliquer(TObject*)
  {
    Clique = true;
    Boite->SetModalResult(mrOk);
  }
};
}  // namespace

void TBoitesMessagesReseau::AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, bool AHtml)
{
  ::AfficherMessageAvecDelai(ATexte, ATitre, static_cast<uint32_t>(std::max(ADelaiMs, 0)), gmAvertissement, {bmValider}, true, emDefaut,
                             Options(AHtml));
}

bool TBoitesMessagesReseau::AfficherInformationAvecBouton(const std::string& ATitre, const std::string& ATexte, bool AHtml,
                                                          const std::string& ALibelleBouton, const std::string& ANomBouton)
{
  TComponent* LProprietaire = Application->GetMainForm();
  if (!LProprietaire)
    LProprietaire = Application;
  TObjetPossede<TVnInformationNCheckBox> LBoite(Creer<TVnInformationNCheckBox>(LProprietaire, TVnBDBoutons{}));
  TBoutonQuiFerme LBouton{LBoite.get()};
  LBoite->SetDisplayHTML(AHtml);
  LBoite->SetTitreMessage(ATitre);
  LBoite->SetTexteMessage(ATexte);
  LBoite->AjouterUnBouton(ALibelleBouton, ANomBouton, -1, TNotifyEvent(&LBouton, &TBoutonQuiFerme::Cliquer));
  LBoite->Afficher(true);
  return LBouton.Clique;
}

void TBoitesMessagesReseau::AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, bool AHtml)
{
  ::AfficherAvertissementAvecTitre(ATexte, ATitre, Options(AHtml));
}

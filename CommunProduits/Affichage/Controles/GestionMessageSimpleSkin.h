#pragma once
// The handler of the simple-message service in the graphical application: each request becomes
// one of the skinned boxes (a message box around a given control, or a box with check boxes
// around the text), shown, and answered with the modal result of the button pressed.
//
//   IPtr<IGestionMessageSimple> LSkin(Creer<TGestionMessageSimpleSkin>(true));
//   LPile->Empiler(LSkin);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Controles/VnMessage.h"
#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"

// The width of a box fitted to its text: at least this, each line measured plus the margin.
inline constexpr int LargeurMinimaleMessageAjuste = 300;
inline constexpr int MargeLigneMessageAjuste = 30;

// The dialog's kinds of a set of the simple service (its bits translated one by one).
TVnBDBoutons BoutonsDialogueEnsemble(const TypeBoutonsMessage& ABoutons);
// The body width that fits ATexte's lines and the bold title, in the skin's medium font.
int LargeurAjusteeMessage(TCanvas& ACanvas, const std::string& ATexte, const std::string& ATitre);

class TGestionMessageSimpleSkin : public TObjetInterfacable, public IGestionMessageSimple
{
  VN_CLASSE(TGestionMessageSimpleSkin, TObjetInterfacable, IGestionMessageSimple)
public:
  explicit TGestionMessageSimpleSkin(bool AInteractif) : FInteractif(AInteractif) {}

  int32_t Afficher(bool AAfficher, const std::string& ATexte, const std::string& ATitre, TypeGenreMessage AGenre,
                   TypeBoutonsMessage ABoutons, TControl* AControle, bool AAjusterLargeur, bool AAttendre, TypeEmpilement AEmpilement,
                   TypeOptionsMessage AOptions) override;
  int32_t AfficherAvecDelai(const std::string& ATexte, const std::string& ATitre, uint32_t ADelai, TypeGenreMessage AGenre,
                            TypeBoutonsMessage ABoutons, bool AAttendre, TypeEmpilement AEmpilement, TypeOptionsMessage AOptions) override;
  bool EstInteractif() override { return FInteractif; }

private:
  bool FInteractif;
};

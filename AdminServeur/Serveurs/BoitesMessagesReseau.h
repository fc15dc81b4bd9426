#pragma once
// The boxes of the network event messages, over the skinned message boxes: the timed warning,
// the information box with one more button, the plain warning. The console hands it to its
// network message service.
//
//   IPtr<IBoitesMessagesReseau> LBoites(Creer<TBoitesMessagesReseau>());
//   if (LBoites->AfficherInformationAvecBouton(LTitre, LTexte, false, "Diagnostiquer ...", "BtnLancerDiagReseau"))
//     ...  // the added button closed the box
//
// Main thread only.

#include "AdminServeur/Serveurs/I_GestionMessagesEvenementsReseau.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TBoitesMessagesReseau : public TObjetInterfacable, public IBoitesMessagesReseau
{
  VN_CLASSE(TBoitesMessagesReseau, TObjetInterfacable, IBoitesMessagesReseau)
public:
  TBoitesMessagesReseau() : TObjetInterfacable(true) {}

  void AfficherMessageAvecDelai(const std::string& ATexte, const std::string& ATitre, int32_t ADelaiMs, bool AHtml) override;
  bool AfficherInformationAvecBouton(const std::string& ATitre, const std::string& ATexte, bool AHtml, const std::string& ALibelleBouton,
                                     const std::string& ANomBouton) override;
  void AfficherAvertissementAvecTitre(const std::string& ATexte, const std::string& ATitre, bool AHtml) override;
};

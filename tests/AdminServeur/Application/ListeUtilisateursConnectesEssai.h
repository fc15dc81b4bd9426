#pragma once
// The doubles of the connected-users list's tests: a server-information service that answers the
// connections the test gives (connection times set back from the time of each read, so that the
// durations shown do not move), and an action that records what the list asks of it.

#include <string>
#include <vector>

#include "AdminServeur/Application/I_ActionAffichageUtilisateurConnecte.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "CommunProduits/Serialisation/HorlogesServicesApplication.h"

// One connection as the test describes it; its connection time is AIlYA days before the read.
inline TypeAffUtilisateurConnecte ConnexionEssai(uint8_t ANumero, TypeGenreApplicationVarne AGenre, const std::string& APoste,
                                                 const std::string& AIdentite, uint8_t AGenreUtilisateur, double AIlYA = 1.0 / 24,
                                                 TypeStatutConnexion AStatut = AutoriseModif)
{
  TypeAffUtilisateurConnecte C;
  C.ConnexionDirecte = true;
  C.IdSession = TGUID{0x1000u + ANumero, 0, 0, {0, 0, 0, 0, 0, 0, 0, ANumero}};
  C.IdentUtilisateur = ANumero;
  C.GenreClient = AGenre;
  C.Statut = AStatut;
  C.Produit = PVN_BREVANE;
  C.Poste = APoste;
  C.StrVersion = "BREVANE-2024.3.5";
  C.StrIdentite = AIdentite;
  C.StrBase = "Lycée Jean Moulin";
  C.GenreBaseDemandee = GBD_BasePubliee;
  C.GenreUtilisateur = AGenreUtilisateur;
  C.HeureConnexion = AIlYA;  // made a time by the service at each read
  return C;
}

// The client reaches the server through the relay ARelais.
inline TypeAffUtilisateurConnecte DerriereRelais(TypeAffUtilisateurConnecte AConnexion, const TypeAffUtilisateurConnecte& ARelais)
{
  AConnexion.ConnexionDirecte = false;
  AConnexion.IdentifiantPasserelle = ARelais.IdentifiantPasserelle;
  return AConnexion;
}

class TServiceInfosListeEssai : public TObjetInterfacable, public IServiceInfosServeur
{
  VN_CLASSE(TServiceInfosListeEssai, TObjetInterfacable, IServiceInfosServeur)
public:
  void GetInfosClientsConnectes(TypeFiltresAffSession, bool& AServeurModeExclusif, TAffUtilisateurConnecteDynArray& ATableau) override
  {
    ++Lectures;
    AServeurModeExclusif = ModeExclusif;
    const TDateTime LMaintenant = MaintenantLocal();
    ATableau = Connexions;
    for (TypeAffUtilisateurConnecte& C : ATableau)
      if (C.HeureConnexion > 0)
        C.HeureConnexion = LMaintenant - C.HeureConnexion;
  }
  void DeconnecterClientConnecte(TGUID, TypeModeDeconnexionApplicatif) override {}
  void DemanderInfosClients(TypeSessionsClients) override {}
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override { ANbClients = ANbRelais = 0; }
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override { AServeurModeExclusif = ModeExclusif; }
  void SetNotifInfosClients(IPtr<INotifInfosClients>) override {}
  uint32_t GetIdentServeurDonnees() override { return 0; }

  TAffUtilisateurConnecteDynArray Connexions;
  bool ModeExclusif = false;
  int Lectures = 0;
};

// Records the disconnections and the information requests; a disconnection takes the session
// out of the service's connections and refreshes the subscriber, as the page's action does.
class TActionListeEssai : public TObjetInterfacable, public IActionAffichageUtilisateurConnecte
{
  VN_CLASSE(TActionListeEssai, TObjetInterfacable, IActionAffichageUtilisateurConnecte)
public:
  void DeconnecterSession(const TGUID& AIdSession, TypeModeDeconnexionApplicatif AMode) override
  {
    Deconnexions.push_back(AIdSession);
    Modes.push_back(AMode);
    if (Service)
      std::erase_if(Service->Connexions, [&](const TypeAffUtilisateurConnecte& C) { return C.IdSession == AIdSession; });
    if (Abonne)
      Abonne->Actualiser();
  }
  void SetAbonne(const IPtr<IActualisable>& AAbonne) override { Abonne = AAbonne; }
  TGUID GetIdSessionCourante() override { return SessionCourante; }
  void DemanderInfosClients(const TypeSessionsClients& ASessions) override { Demandes.push_back(ASessions); }
  bool ServiceInfosDisponible() override { return Disponible; }

  TServiceInfosListeEssai* Service = nullptr;  // weak
  IPtr<IActualisable> Abonne;
  TGUID SessionCourante{};
  bool Disponible = true;
  std::vector<TGUID> Deconnexions;
  std::vector<TypeModeDeconnexionApplicatif> Modes;
  std::vector<TypeSessionsClients> Demandes;
};

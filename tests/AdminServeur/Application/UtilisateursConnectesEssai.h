#pragma once
// For tests only: a server-information service played by a test (the connections it answers,
// the calls it heard, a failure on demand) and a builder of connection records.
//
//   IPtr<TInfosServeurEssai> LService(Creer<TInfosServeurEssai>());
//   LService->Connexions = {ConnexionEssai("Alice", "PC-01"), ConnexionRelaisEssai(CRelais)};
//   LService->Panne = "Connexion perdue";     // the next reads raise Exception with that text
//   LTable->Remplir(IPtr<IServiceInfosServeur>(LService.get()));

#include <string>
#include <vector>

#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"
#include "Plateforme/Systeme/Exception.h"

class TInfosServeurEssai : public TObjetInterfacable, public IServiceInfosServeur
{
  VN_CLASSE(TInfosServeurEssai, TObjetInterfacable, IServiceInfosServeur)
public:
  void GetInfosClientsConnectes(TypeFiltresAffSession AFiltres, bool& AServeurModeExclusif,
                                TAffUtilisateurConnecteDynArray& ATableau) override
  {
    ++Lectures;
    Filtres = AFiltres;
    if (!Panne.empty())
      throw Exception(Panne);
    AServeurModeExclusif = ModeExclusif;
    ATableau = Connexions;
  }
  void DeconnecterClientConnecte(TGUID AIdSession, TypeModeDeconnexionApplicatif AMode) override
  {
    if (!PanneDeconnexion.empty())
      throw Exception(PanneDeconnexion);
    Deconnexions.push_back({AIdSession, AMode});
  }
  void DemanderInfosClients(TypeSessionsClients AClients) override { DemandesInfos.push_back(std::move(AClients)); }
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override
  {
    ANbClients = static_cast<int32_t>(Connexions.size());
    ANbRelais = 0;
  }
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override { AServeurModeExclusif = ModeExclusif; }
  void SetNotifInfosClients(IPtr<INotifInfosClients>) override {}
  uint32_t GetIdentServeurDonnees() override { return 0; }

  TAffUtilisateurConnecteDynArray Connexions;
  bool ModeExclusif = false;
  std::string Panne;
  std::string PanneDeconnexion;
  int Lectures = 0;
  TypeFiltresAffSession Filtres;
  struct TDeconnexion
  {
    TGUID IdSession;
    TypeModeDeconnexionApplicatif Mode;
  };
  std::vector<TDeconnexion> Deconnexions;
  std::vector<TypeSessionsClients> DemandesInfos;
};

// A client program connected directly, in modification, of user kind AGenreUtilisateur.
inline TypeAffUtilisateurConnecte ConnexionEssai(const std::string& AIdentite, const std::string& APoste, uint8_t AGenreUtilisateur = 1,
                                                 TDateTime AHeureConnexion = 0)
{
  TypeAffUtilisateurConnecte L;
  L.ConnexionDirecte = true;
  L.IdSession = TGUID::Nouveau();
  L.GenreClient = GAI_Client;
  L.Statut = AutoriseModif;
  L.Produit = PVN_BREVANE;
  L.Poste = APoste;
  L.StrIdentite = AIdentite;
  L.StrBase = "Base 2026";
  L.GenreBaseDemandee = GBD_BasePubliee;
  L.GenreUtilisateur = AGenreUtilisateur;
  L.HeureConnexion = AHeureConnexion;
  return L;
}

// The relay's own record (direct, its own identifier).
inline TypeAffUtilisateurConnecte ConnexionRelaisEssai(const TGUID& ARelais, const std::string& APoste = "RELAIS-01")
{
  TypeAffUtilisateurConnecte L = ConnexionEssai("", APoste, 0);
  L.GenreClient = GAI_Relais;
  L.IdentifiantPasserelle = ARelais;
  return L;
}

// A client that comes through the relay ARelais.
inline TypeAffUtilisateurConnecte ConnexionParRelaisEssai(const TGUID& ARelais, const std::string& AIdentite, uint8_t AGenreUtilisateur = 1)
{
  TypeAffUtilisateurConnecte L = ConnexionEssai(AIdentite, "PC-" + AIdentite, AGenreUtilisateur);
  L.ConnexionDirecte = false;
  L.IdentifiantPasserelle = ARelais;
  return L;
}

#pragma once
// The connected-users page over doubles: a server-information service that answers a list of
// connections kept by the test, and a managed server whose interlocutor of the server role
// publishes it (or none at all).

#include <algorithm>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/GestionServeurAdministreSignale.h"
#include "AdminServeur/Serveurs/I_ServiceInfosServeur.h"
#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/ConcentrateurDInterface.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "tests/AdminServeur/Serveurs/ServeurEssai.h"

class TServiceInfosServeurEssai : public TObjetInterfacable, public IServiceInfosServeur
{
  VN_CLASSE(TServiceInfosServeurEssai, TObjetInterfacable, IServiceInfosServeur)
public:
  void GetInfosClientsConnectes(TypeFiltresAffSession AFiltres, bool& AServeurModeExclusif,
                                TAffUtilisateurConnecteDynArray& ATableau) override
  {
    ++Lectures;
    Filtres = AFiltres;
    AServeurModeExclusif = ModeExclusif;
    ATableau = Lignes;
  }
  // The session leaves the list, as on a server.
  void DeconnecterClientConnecte(TGUID AIdSessionUtilisateur, TypeModeDeconnexionApplicatif AMode) override
  {
    Deconnexions.push_back({AIdSessionUtilisateur, AMode});
    std::erase_if(Lignes, [&](const TypeAffUtilisateurConnecte& L) { return L.IdSession == AIdSessionUtilisateur; });
  }
  void DemanderInfosClients(TypeSessionsClients AClientsSuspects) override { Demandes.push_back(std::move(AClientsSuspects)); }
  void NombreClientsConnectes(int32_t& ANbClients, int32_t& ANbRelais) override
  {
    ANbClients = static_cast<int32_t>(Lignes.size());
    ANbRelais = 0;
  }
  void GetModeExclusifServeur(bool& AServeurModeExclusif) override { AServeurModeExclusif = ModeExclusif; }
  void SetNotifInfosClients(IPtr<INotifInfosClients>) override {}
  uint32_t GetIdentServeurDonnees() override { return 1; }

  // A direct client connection, connected AMinutes ago (at a fixed date: stable durations need
  // the test's clock).
  static TypeAffUtilisateurConnecte Client(const std::string& APoste, const std::string& ANom, uint8_t AGenreUtilisateur,
                                           TDateTime AHeureConnexion, TypeGenreApplicationVarne AGenre = GAI_Client)
  {
    TypeAffUtilisateurConnecte L;
    L.ConnexionDirecte = true;
    L.IdSession = TGUID::Nouveau();
    L.GenreClient = AGenre;
    L.Statut = AutoriseModif;
    L.Produit = PVN_BREVANE;
    L.Poste = APoste;
    L.StrIdentite = ANom;
    L.StrBase = "Base 2026";
    L.StrVersion = "BREVANE-2026.1.0";
    L.GenreUtilisateur = AGenreUtilisateur;
    L.HeureConnexion = AHeureConnexion;
    return L;
  }

  std::vector<TypeAffUtilisateurConnecte> Lignes;
  bool ModeExclusif = false;
  int Lectures = 0;
  TypeFiltresAffSession Filtres;
  std::vector<std::pair<TGUID, TypeModeDeconnexionApplicatif>> Deconnexions;
  std::vector<TypeSessionsClients> Demandes;
};

// A managed server whose interlocutor of the server role publishes AService (nil: the server has
// no interlocutor of that role).
class TServeurInfosEssai : public TServeurEssai
{
  VN_CLASSE(TServeurInfosEssai, TServeurEssai)
public:
  using TServeurEssai::TServeurEssai;
  ~TServeurInfosEssai() override
  {
    if (FInterlocuteur)
      FInterlocuteur->Fermer();
  }
  void Publier(const IPtr<IServiceInfosServeur>& AService)
  {
    DeclarerServicesI_ServiceInfosServeur();
    FInterlocuteur = IPtr<TInterlocuteur>(Creer<TInterlocuteur>(CRoleAnnexeServeur | CRoleServeurLuiMeme, nullptr));
    IPtr<IProxyServiceInvocable> LProxy(
      Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceInfosServeur>(), 128, false, nullptr));
    LProxy->SetImplementation(IPtr<IInterface>(AService.get()));
    FInterlocuteur->GetListeProxies()->AjouterProxy(LProxy);
  }
  IPtr<IInterface> GetInterlocuteurDeRole(uint32_t ARole) override
  {
    if (!FInterlocuteur || (FInterlocuteur->GetRoles() & ARole) == 0)
      return nullptr;
    return IPtr<IInterface>(static_cast<IInterlocuteur*>(FInterlocuteur.get()));
  }

  IPtr<TInterlocuteur> FInterlocuteur;
};

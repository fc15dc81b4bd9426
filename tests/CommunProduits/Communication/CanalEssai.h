#pragma once
// Test doubles of what stands around an interlocutor: a channel of the same process (what one
// side sends is unpacked at once by the other side, which answers through the channel going
// back), a connector that builds real invokers, and a service to call.

#include <vector>

#include "CommunProduits/Communication/Interlocuteur.h"
#include "CommunProduits/Serialisation/InvocateurInterlocuteur.h"
#include "CommunProduits/Serialisation/ProxyGeneriqueServiceInvocable.h"
#include "CommunProduits/Serialisation/ServiceInvocable.h"
#include "tests/CommunProduits/Communication/ServicesInterlocuteurEssai.h"
#include "tests/CommunProduits/Serialisation/AttenteConsoleDeTest.h"

class TCanalEssai : public TObjetInterfacable, public IIntermediaireCommunication
{
  VN_CLASSE(TCanalEssai, TObjetInterfacable, IIntermediaireCommunication)
public:
  explicit TCanalEssai(IPtr<IRefJsonObject> AInfoProtection = nullptr) : TObjetInterfacable(true), FInfoProtection(AInfoProtection) {}
  IPtr<IRefJsonObject> GetInfoProtection() override { return FInfoProtection; }
  void TransmettreMessage(const IPtr<IIntermediaire>&, const TGUID& AIdSource, const TGUID& AIdCible, int32_t ANumeroAppel,
                          int32_t AAutorisations, const TBytes& AContenu) override
  {
    Messages.push_back({AIdSource, AIdCible, AAutorisations, AContenu});
    if (Destination)
      Destination->TransmettreMessage(Retour, AIdSource, AIdCible, ANumeroAppel, AAutorisations, AContenu);
  }
  void RecevoirDonneesCanal(const TBytes& AContenu) override { DonneesRecues.push_back(AContenu); }
  void RecevoirSignalCanal() override { ++SignauxRecus; }
  // The channel stops carrying anything and lets go of both ends.
  void Couper()
  {
    Destination = nullptr;
    Retour = nullptr;
  }
  struct TMessage
  {
    TGUID Source, Cible;
    int32_t Drapeaux;
    TBytes Contenu;
  };
  std::vector<TMessage> Messages;
  std::vector<TBytes> DonneesRecues;
  int SignauxRecus = 0;
  TInterlocuteur* Destination = nullptr;  // weak
  IPtr<IIntermediaire> Retour;

private:
  IPtr<IRefJsonObject> FInfoProtection;
};

// Both directions of a channel between two interlocutors.
struct TLiaisonEssai
{
  IPtr<TCanalEssai> Aller, Retour;  // Aller carries what A sends, Retour what B sends
  TLiaisonEssai(TInterlocuteur* A, TInterlocuteur* B)
      : Aller(Creer<TCanalEssai>(RefJsonObjectDepuisTexte(R"({"type":"canal","de":"A"})"))),
        Retour(Creer<TCanalEssai>(RefJsonObjectDepuisTexte(R"({"type":"canal","de":"B"})")))
  {
    Aller->Destination = B;
    Aller->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(Retour.get()));
    Retour->Destination = A;
    Retour->Retour = IPtr<IIntermediaire>(static_cast<IIntermediaire*>(Aller.get()));
  }
  IPtr<IIntermediaire> VersB() const { return IPtr<IIntermediaire>(static_cast<IIntermediaire*>(Aller.get())); }
  IPtr<IIntermediaire> VersA() const { return IPtr<IIntermediaire>(static_cast<IIntermediaire*>(Retour.get())); }
  // Each side declares what it reaches, as when the channel opens.
  void Ouvrir(TInterlocuteur* A, TInterlocuteur* B) const
  {
    A->DeclarerInterlocuteursConnectes(VersB());
    B->DeclarerInterlocuteursConnectes(VersA());
  }
  void Couper() const
  {
    Aller->Couper();
    Retour->Couper();
  }
};

class TConnecteurEssai : public TObjetInterfacable, public IConnecteurInterlocuteur
{
  VN_CLASSE(TConnecteurEssai, TObjetInterfacable, IConnecteurInterlocuteur)
public:
  TConnecteurEssai() : TObjetInterfacable(true) {}
  bool GetActif() override { return Actif; }
  void SetActif(bool AActif) override { Actif = AActif; }
  IPtr<IFabriqueInvocateursInterlocuteurs> GetFabriqueInvocateurs() override
  {
    return IPtr<IFabriqueInvocateursInterlocuteurs>(
      Creer<TFabriqueInvocateursInterlocuteurs>(128, AttenteConsoleDeTestInterface(), nullptr));
  }
  bool ServitPlusieursPairs() override { return Plusieurs; }
  bool Actif = true;
  bool Plusieurs = false;
};

class TServiceCalculEssai : public TServiceInvocable, public IServiceCalculEssai
{
  VN_CLASSE(TServiceCalculEssai, TServiceInvocable, IServiceCalculEssai)
public:
  TServiceCalculEssai(TListeProxiesServicesInvocables* AListe, TInterlocuteur* AInterlocuteur)
      : TServiceInvocable(AListe), FInterlocuteur(AInterlocuteur)
  {}
  void DeclarerProxies() override
  {
    AjouterProxy(Creer<TProxyGeneriqueServiceInvocable>(DecrireService<IServiceCalculEssai>(), 128, false, nullptr));
  }
  int32_t Additionner(int32_t A, int32_t B) override { return A + B; }
  std::string Decrire(const std::string& ATexte, int32_t& ALongueur) override
  {
    ALongueur = static_cast<int32_t>(ATexte.size());
    return ATexte + "!";
  }
  void Echouer(const std::string& AMessage) override { throw EArgumentException(AMessage); }
  TGUID Appelant() override { return FInterlocuteur->GetIdAppelantEnCours(); }

private:
  TInterlocuteur* FInterlocuteur;  // weak
};

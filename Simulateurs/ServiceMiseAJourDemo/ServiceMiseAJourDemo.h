#pragma once
// The stand-in of the machine's update service: it serves the update pipe (legacy protocol 3)
// as the real service does, takes each client's identity when it connects, tells it ready, and
// calls it back for new versions and for the stop before an installation. It installs nothing.
// Its state is the JSON document Etat.json of its data folder, read at each call, written
// atomically:
//
//   {"derniereVersion": "2025.1.0.0",        // what ChercherDerniereVersionEx answers
//    "disponibles": ["2025.1.0.0"],          // the versions "downloaded" on the machine
//    "dossiersRefuses": ["/opt/varneth/"],   // folders the service cannot write to
//    "majeure": true,                        // offers the major-version contract
//    "programmeInstalle": ""}                // a program to answer as installed, else an error
//
// and what it was told: "clients" (identity and options by process), "installations" and
// "telechargements". Its journal is the operations journal of the folder's JournalOperations
// sub-folder, whose entries carry the update service's own events (connections, settings
// changed, searches, downloads, installation requests, stops), all in the category "HIST".
//
//   TServiceMiseAJourDemo LService(LDossier, LAttente);
//   LService.Demarrer();                          // the pipe of VN_TUBE_SERVICE_MAJ or the machine's
//   LService.AnnoncerVersion(TypeVersion{2025, 1, 0, 0});
//   LService.DemanderArretPourMaj();              // asks each client, stops those that accept

#include <cstdint>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

#include "AdminServeur/Machine/IntfSvcMaj.h"
#include "CommunProduits/Communication/ConnecteurServiceCommunication.h"
#include "CommunProduits/Communication/InterlocuteurServiceCommunication.h"
#include "CommunProduits/Journal/Operations/ImplAdminServeur_JournalEvenement.h"

VN_RESOURCESTRING(ServiceMiseAJourDemo_RS_InstallationSimulee_S,
                  "Le service de mise à jour de démonstration n'installe rien : la version %s a été notée.");
VN_RESOURCESTRING(ServiceMiseAJourDemo_RS_ClientInconnu_D, "Aucun client du service de mise à jour n'a le processus %d.");
VN_RESOURCESTRING(ServiceMiseAJourDemo_RS_EtatIllisible_S, "L'état du service de mise à jour de démonstration est illisible : %s");

class TServiceMiseAJourDemo
{
public:
  TServiceMiseAJourDemo(const std::string& ADossier, const IPtr<IAttente>& AAttente);
  ~TServiceMiseAJourDemo();
  TServiceMiseAJourDemo(const TServiceMiseAJourDemo&) = delete;
  TServiceMiseAJourDemo& operator=(const TServiceMiseAJourDemo&) = delete;

  // Listens on the update pipe; raises when it cannot.
  void Demarrer();
  void Arreter();

  nlohmann::json Etat() const;
  void ModifierEtat(const std::function<void(nlohmann::json&)>& AModification);
  const std::string& Dossier() const { return FDossier; }
  // The clients ready, by process.
  size_t NombreClients() const { return FClients.size(); }
  // The service's journal (its page texts are what GetJournal answers).
  const IPtr<TAdminServeurJournalEvenement>& Journal() const { return FJournal; }

  // A version downloaded for every client.
  void AnnoncerVersion(const TypeVersion& AVersion);
  // Asks every client whether it may stop, then stops those that accept; the number stopped.
  int DemanderArretPourMaj();

  class TAbonneClients;
  class TServiceSvcMajDemo;

private:
  friend class TAbonneClients;
  friend class TServiceSvcMajDemo;
  struct TClient
  {
    IPtr<TInterlocuteur> Image;
    uint32_t IdProcessus = 0;
  };
  void SurConnexion(const IPtr<IInterlocuteur>& AInterlocuteur);
  void SurDeconnexion(const IPtr<IInterlocuteur>& AInterlocuteur);
  // Adds an event of the update service's kind AClasse, its text and number attributes given by
  // name; never raises (a journal that cannot be written loses the event, not the call).
  void Journaliser(std::string_view AClasse, std::initializer_list<std::pair<const char*, std::string>> ATextes,
                   std::initializer_list<std::pair<const char*, int64_t>> ANombres = {}, int32_t AStatut = StatutEvenementInformation);
  // What the state says of the client of that process ("produit", "executable"...); empty when unknown.
  std::string DuClient(uint32_t AIdProcessus, const char* AMembre) const;

  std::string FDossier;
  IPtr<IAttente> FAttente;
  IPtr<TConnecteurServiceCommunication> FConnecteur;
  IPtr<TInterlocuteurServiceCommunication> FInterlocuteur;
  IPtr<IInterface> FAbonne;
  IPtr<IInterface> FService;
  std::map<TInterlocuteur*, TClient> FClients;
  IPtr<TAdminServeurJournalEvenement> FJournal;
};

#pragma once
// The search of data servers on the local network: the dialog sends the discovery request to the
// IPv4 and IPv6 multicast groups of the settings (and to the IPv4 broadcast address while no IPv4
// server answers the group) every 5 seconds, lists the servers that answer and lets the user pick
// one. A server that stops answering leaves the list 7 seconds after its last answer.
//
//   TypeAffichageServeurUDP LServeur;
//   if (TFicheRechercheServeurParUDP::Executer(LParametres, LDefauts, InformationApplication(), true, 2,
//                                              LProduits, LGenres, "Sélectionner", LServeur))
//     ...   // LServeur.Hote, LServeur.PortTCP
//
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "AdminServeur/Serveurs/EnvoiHost.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "CommunProduits/Parametres/InformationApplication.h"

// The settings of a search, passed in and out: the servers' UDP port and the two multicast groups
// (4 and 16 bytes). They have no built-in value: the caller gives them.
struct TypeParametresRechercheUDPClient
{
  uint16_t Port = 0;
  std::vector<uint8_t> AdresseMulticastIPv4;
  std::vector<uint8_t> AdresseMulticastIPv6;
};

// One server found, one row of the search list.
struct TypeAffichageServeurUDP
{
  std::string Hote;
  // The address the answer came from, without its port.
  std::string StrAdresseIp;
  uint16_t PortTCP = 0;
  TypeProduitVarneth GenreProduit = PVN_NONASSIGNE;
  std::string NomBase;
  std::string StrVersion;
  TypeCompatibiliteApplications VersionCompatible = CA_ApplicationsIncompatibles;
  // Tick count (ms) after which the row expires.
  int64_t TickcountMax = 0;
};

class TFicheRechercheServeurParUDP : public TVnSkinForm
{
  VN_CLASSE(TFicheRechercheServeurParUDP, TVnSkinForm)
public:
  // Modal. True when the dialog closes with OK and exactly one row selected, which is returned in
  // AServeur. ACourants is written back in every case. ATitre and AConsigne, when given, replace
  // the captions of the dialog and of its instruction label. Raises "Adresse IP invalide." before
  // showing anything when a group of the settings has the wrong length.
  static bool Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts,
                       const IPtr<IInformationApplication>& AInformation, bool AAvecNomBase, int32_t ANbNumerosProches,
                       const TypeEnsembleProduitsVarneth& AProduitsAcceptes,
                       const TypeEnsembleGenresApplicationVarne& AGenresAcceptes, const std::string& ALibelleBoutonCreer,
                       TypeAffichageServeurUDP& AServeur, const std::string* ATitre = nullptr,
                       const std::string* AConsigne = nullptr);
};

#pragma once
// The advanced settings of the server search on the local network: the servers' UDP port and the
// IPv4 and IPv6 multicast groups the request goes to. Each field is checked when it is left.
//
//   if (TFicheParametrageRechercheUDP::Executer(LParametres, LDefauts))
//     ...   // LParametres holds what was typed
//
// Main thread only.

#include "AdminServeur/Fenetre/FicheRechercheServeurParUDP.h"

class TFicheParametrageRechercheUDP : public TVnSkinForm
{
  VN_CLASSE(TFicheParametrageRechercheUDP, TVnSkinForm)
public:
  // Modal. True when validated: ACourants then holds the settings read from the dialog.
  // "Réinitialiser" shows ADefauts.
  static bool Executer(TypeParametresRechercheUDPClient& ACourants, const TypeParametresRechercheUDPClient& ADefauts);
};

#pragma once
// Hands the session secret of a managed server to the intermediary at the near end of the last
// channel on the way to it, so that the messages on that channel are enciphered from then on
// (an empty secret takes the channel cipher away again).
//
//   if (!DemanderChiffrementCanal(LInterlocuteur, LReponse.SecretChiffrement)) ...
//   ActiverChiffrementCanal(LInterlocuteur, LSecret);        // raises when no channel is found
//   ReinitialiserChiffrementCanal(LInterlocuteur);           // the server became active again
//
// The interlocutor is read through the operations it offers (GetIdentifiant,
// GetIdInterlocuteurOrig, GetItineraire, RouterDonneesCanal), and its itinerary's steps through
// their EstInterlocuteur and IDInterlocuteur fields, so these work over any interlocutor that
// keeps itineraries.

#include <vector>

#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Systeme/Flux.h"
#include "Plateforme/Systeme/Guid.h"

VN_RESOURCESTRING(UtilitaireInterlocuteursDistants_RS_CanalIntrouvable, "Le canal de communication à chiffrer n'a pas pu être identifié.");

// Two consecutive steps that are not interlocutors are the two ends of one channel; the
// intermediary wanted is the near end of the last one. The walk goes from the last step down to
// the second: the first channel end met, preceded by a channel end, gives the interlocutor step
// after it (or AIdPropre when it is the last step).
template <class TEtape>
bool TrouverIntermediaireDernierCanal(const std::vector<TEtape>& AItineraire, const TGUID& AIdPropre, TGUID& AIdIntermediaire)
{
  for (size_t k = AItineraire.size(); k-- > 1;) {
    if (AItineraire[k].EstInterlocuteur)
      continue;
    if (AItineraire[k - 1].EstInterlocuteur)
      return false;
    AIdIntermediaire = k + 1 == AItineraire.size() ? AIdPropre : AItineraire[k + 1].IDInterlocuteur;
    return true;
  }
  return false;
}

template <class TInterlocuteurDistant>
bool DemanderChiffrementCanal(TInterlocuteurDistant* AInterlocuteur, const TBytes& ASecret)
{
  TGUID LIdPropre = AInterlocuteur->GetIdentifiant();
  TGUID LIdOrigine = AInterlocuteur->GetIdInterlocuteurOrig();
  TGUID LIdIntermediaire;
  if (!TrouverIntermediaireDernierCanal(AInterlocuteur->GetItineraire(LIdOrigine), LIdPropre, LIdIntermediaire))
    return false;
  AInterlocuteur->RouterDonneesCanal(LIdPropre, LIdOrigine, LIdIntermediaire, ASecret);
  return true;
}

template <class TInterlocuteurDistant>
void ActiverChiffrementCanal(TInterlocuteurDistant* AInterlocuteur, const TBytes& ASecret)
{
  if (!DemanderChiffrementCanal(AInterlocuteur, ASecret))
    throw Exception(UtilitaireInterlocuteursDistants_RS_CanalIntrouvable.Texte());
}

template <class TInterlocuteurDistant>
void ReinitialiserChiffrementCanal(TInterlocuteurDistant* AInterlocuteur)
{
  ActiverChiffrementCanal(AInterlocuteur, TBytes{});
}

#pragma once
// A result shown to the user in a message box: its message and its sub-results' on separate
// lines, as an error box for an error, as a notice otherwise, with a close button.
//
//   AfficherResultat(LResultat, "La connexion avec le serveur SMTP a échoué", false, true, emDefaut);
//
// The text is the result's own (plain): it is escaped before the box shows it as HTML, so that
// an address "<a@b.fr>" of a server's answer stays visible. Main thread only.

#include <cstdint>
#include <string>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Serialisation/I_Resultat.h"

// The modal result. With AIgnorerAnnulation, a cancellation shows nothing and answers 1.
// AAjusterLargeur and AEmpilement are handed to the message service.
int32_t AfficherResultat(const IPtr<IResultat>& AResultat, const std::string& ATitre, bool AIgnorerAnnulation, bool AAjusterLargeur,
                         TypeEmpilement AEmpilement);
// The box's HTML text for a plain text: characters escaped, each line break a <br/>.
std::string TexteResultatHtml(const std::string& ATexte);

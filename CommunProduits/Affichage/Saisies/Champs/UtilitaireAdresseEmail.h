#pragma once
// The colour and hint of e-mail address fields: a malformed address is written in red, and an
// edit that holds one says so in its hint.
//
//   TFont LPolice = LEdit->GetFont();
//   if (!TUtilitaireAdresseEmail::SetFontPourAdresseMail(LAdresse, LPolice, true)) ...
//   TUtilitaireAdresseEmail::EditerDesAdresses("a@ecole.fr;b@", LEdit);   // red, plural hint
//
// Several addresses are separated by ";". Main thread only.

#include <string>

#include "Plateforme/Dessin/Couleurs.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TFont;
class TVnEdit;

VN_RESOURCESTRING(OutilsAdresseMail_RS_AdresseMailIncorrecte, "Adresse e-mail est mal formée.");
VN_RESOURCESTRING(OutilsAdresseMail_RS_AdressesMailIncorrectes, "Au moins une des adresses e-mail est mal formée.");

// The red of a malformed address.
inline constexpr TColor CouleurAdresseMailIncorrecte = RGB(220, 0, 30);

class TUtilitaireAdresseEmail
{
public:
  TUtilitaireAdresseEmail() = delete;

  // Whether the address is well formed. A malformed one turns AFont red; a good one takes the
  // window-text colour when it is being edited, and keeps its colour when only shown.
  static bool SetFontPourAdresseMail(const std::string& AAdresseMail, TFont& AFont, bool AEstPourEdition);
  // The same for addresses separated by ";": red as soon as one is malformed.
  static bool SetFontPourMultiAdressesMail(const std::string& AAdressesMail, TFont& AFont, bool AEstPourEdition);
  // Puts the addresses in the edit, coloured for editing; when one is malformed the edit's own
  // hint says so (singular for one address, plural when the text holds a ";").
  static void EditerDesAdresses(const std::string& AAdresseMail, TVnEdit* AEdit);
};

#pragma once
// Display addresses ("Fiche.Panneau.Bouton") resolved level by level.

#include <string>
#include <string_view>
#include <vector>

class TFabriqueurAdresseCollection
{
public:
  // The parts of the address split on ".", empty parts included; nothing for an empty address.
  static std::vector<std::string> SplitAdresse(std::string_view AAdresse);
};

#include "CommunProduits/Fondation/CollectionFabriqueAdresse.h"

std::vector<std::string> TFabriqueurAdresseCollection::SplitAdresse(std::string_view AAdresse)
{
  std::vector<std::string> LParties;
  if (AAdresse.empty())
    return LParties;
  size_t LDebut = 0;
  for (;;) {
    size_t LPoint = AAdresse.find('.', LDebut);
    LParties.emplace_back(AAdresse.substr(LDebut, LPoint == std::string_view::npos ? std::string_view::npos : LPoint - LDebut));
    if (LPoint == std::string_view::npos)
      break;
    LDebut = LPoint + 1;
  }
  return LParties;
}

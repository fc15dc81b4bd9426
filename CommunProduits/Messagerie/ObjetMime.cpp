#include "CommunProduits/Messagerie/ObjetMime.h"

#include "CommunProduits/Fondation/Chaine.h"
#include "CommunProduits/Messagerie/EncodageEnteteMime.h"
#include "Plateforme/Systeme/Base64.h"

namespace
{
constexpr std::string_view CRLF = "\r\n";

// Each "; " that does not follow a blank ends a line; what follows goes on after a TAB, so
// that every parameter of a Content-Type stands on its own line.
void AjouterLignesPliees(std::vector<std::string>& ALignes, std::string_view AEntete)
{
  std::string LLigne;
  size_t LDebut = 0;
  for (;;) {
    size_t LPosition = LDebut;
    size_t LCoupure = std::string_view::npos;
    while ((LPosition = AEntete.find("; ", LPosition)) != std::string_view::npos) {
      if (LPosition == 0 || (AEntete[LPosition - 1] != ' ' && AEntete[LPosition - 1] != '\t')) {
        LCoupure = LPosition;
        break;
      }
      ++LPosition;
    }
    if (LCoupure == std::string_view::npos) {
      ALignes.push_back(LLigne + std::string(AEntete.substr(LDebut)));
      return;
    }
    ALignes.push_back(LLigne + std::string(AEntete.substr(LDebut, LCoupure + 1 - LDebut)));
    LLigne = "\t";
    LDebut = LCoupure + 2;
  }
}
}  // namespace

TObjetMime::TObjetMime(std::string_view ATypeMedia, std::string_view ACodage)
{
  AjouterEntete("Content-Type: " + std::string(ATypeMedia));
  if (!ACodage.empty())
    AjouterEntete("Content-Transfer-Encoding: " + std::string(ACodage));
}

TObjetMime* TObjetMime::AjouterSection(std::string_view ATypeMedia, std::string_view ACodage)
{
  FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
  return FSections.back().get();
}

std::string TObjetMime::EnChaine(const std::vector<std::string>& AEntetesSuplementaires, bool AConteneur) const
{
  if (FSections.size() == 1 && FReduireSiUneSeuleSection)
    return FSections[0]->EnChaine(AEntetesSuplementaires, AConteneur);

  std::vector<std::string> LLignes;
  if (AConteneur)
    LLignes.emplace_back("MIME-Version: 1.0");
  for (const std::string& LEntete : FEntetes)
    AjouterLignesPliees(LLignes, LEntete);
  for (const std::string& LEntete : AEntetesSuplementaires)
    AjouterLignesPliees(LLignes, LEntete);
  std::string LRes;
  for (const std::string& LLigne : LLignes) {
    LRes += TEncodageEnteteMime::EncoderEntete(LLigne, false);
    LRes += CRLF;
  }

  if (FSections.empty()) {
    LRes += CRLF;
    LRes += Trim(FContenu);
    LRes += CRLF;
    return LRes;
  }
  if (AConteneur) {
    LRes += CRLF;
    LRes += "This is a multi-part message in MIME format.";
    LRes += CRLF;
  }
  for (const std::unique_ptr<TObjetMime>& LSection : FSections) {
    LRes += CRLF;
    LRes += "--" + FSeparateur;
    LRes += CRLF;
    LRes += LSection->EnChaine({}, false);
  }
  LRes += CRLF;
  LRes += "--" + FSeparateur + "--";
  LRes += CRLF;
  return LRes;
}

std::string TObjetMime::EncoderEnBase64(const std::vector<uint8_t>& AContenu)
{
  return Base64DepuisOctets(AContenu.data(), AContenu.size(), 76);
}

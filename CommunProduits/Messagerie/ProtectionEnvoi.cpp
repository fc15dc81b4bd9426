#include "CommunProduits/Messagerie/ProtectionEnvoi.h"

#include <map>

#include "CommunProduits/Affichage/Fiches/I_GestionMessageSimple.h"
#include "CommunProduits/Fondation/FragmentSgml.h"
#include "CommunProduits/Messagerie/CourrierHtml.h"
#include "Plateforme/Systeme/Format.h"
#include "Plateforme/Systeme/Unicode.h"

namespace
{
// The general box of the message service.
constexpr TypeGenreMessage GenreMessageConfirmationEnvoi = static_cast<TypeGenreMessage>(5);
constexpr int32_t ResultatOK = 1;
}  // namespace

bool EstAdresseEditeur(std::string_view AAdresse, const TypeDomainesEditeur& ADomaines)
{
  size_t LArobase = AAdresse.rfind('@');
  if (LArobase == std::string_view::npos)
    return false;
  std::string LDomaine = MinusculesInvariantes(AAdresse.substr(LArobase + 1));
  for (const std::string& LDomaineEditeur : ADomaines)
    if (!LDomaineEditeur.empty() && LDomaine == MinusculesInvariantes(LDomaineEditeur))
      return true;
  return false;
}

bool TProtectionEnvoi::Verifier()
{
  // text form -> address, sorted by text form and each once
  std::map<std::string, std::string> LDestinataires;
  if (FCourriers)
    for (const std::unique_ptr<TCourrierHtml>& LCourrier : *FCourriers)
      for (const TypeNomsEtAdressesEMail& LListe : LCourrier->GetDestinataires())
        for (const TypeNomEtAdresseEMail& LDestinataire : LListe)
          LDestinataires.emplace(static_cast<std::string>(LDestinataire), LDestinataire.Adresse);
  std::vector<std::string> LExternes;
  for (const auto& [LTexte, LAdresse] : LDestinataires) {
    if (EstAdresseEditeur(LAdresse, FDomaines))
      continue;
    if (FStrict)
      return false;
    LExternes.push_back(LTexte);
  }
  return LExternes.empty() || Confirmer(LExternes);
}

bool TProtectionEnvoiCasParCas::Confirmer(const std::vector<std::string>& ADestinatairesExternes)
{
  std::string LListe;
  for (const std::string& LDestinataire : ADestinatairesExternes)
    LListe += (LListe.empty() ? "" : ", ") + LDestinataire;
  // shown as HTML: the addresses' angle brackets must stay text
  return AfficherMessageSimple(true, Format(ProtectionEnvoi_RS_Confirmation_S, {EchapperXml(LListe, false)}),
                               ProtectionEnvoi_RS_TitreConfirmation.Texte(), GenreMessageConfirmationEnvoi,
                               TypeBoutonsMessage{bmAnnuler, bmValider}, nullptr, false, true, emDefaut,
                               TypeOptionsMessage{omHtml}) == ResultatOK;
}

IPtr<IProtectionEnvoi> TInstanciateurProtectionEnvoi::Creer(const TypeParametresSmtp& AParametres)
{
  if (!EstAdresseEditeur(AParametres.GetInfoExpediteur().NomEtAdresse.Adresse, FDomaines))
    return nullptr;
  return CreerProtection();
}

IPtr<IProtectionEnvoi> TInstanciateurProtectionEnvoi::CreerProtection()
{
  return IPtr<IProtectionEnvoi>(::Creer<TProtectionEnvoi>(true, FDomaines));
}

IPtr<IProtectionEnvoi> TInstanciateurProtectionEnvoiCasParCas::CreerProtection()
{
  return IPtr<IProtectionEnvoi>(::Creer<TProtectionEnvoiCasParCas>(FDomaines));
}

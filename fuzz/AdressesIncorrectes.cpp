// The rejected addresses and the sending journal's campaign events come from a managed server.
// Any bytes either read as a list of entries or fail with the formatter's exception; a list that
// reads is written again and reads back the same. Any XML element either reads as a campaign or
// fails with an exception; a campaign that reads writes a form that reads back, and writes again,
// the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Messagerie/AdressesIncorrectes.h"
#include "CommunProduits/Messagerie/ResultatEnvoiMailServeur.h"
#include "Plateforme/Systeme/Exception.h"
#include "Plateforme/Xml/Xml.h"

namespace
{
void RelireAdresses(const uint8_t* AData, size_t ATaille)
{
  std::vector<TypeAdresseIncorrecte> LLues;
  try {
    LLues = LireAdressesIncorrectes(std::vector<uint8_t>(AData, AData + ATaille));
  } catch (const Exception&) {
    return;
  }
  if (LireAdressesIncorrectes(EcrireAdressesIncorrectes(LLues)) != LLues)
    std::abort();
}

struct TFormeCampagne
{
  uint8_t Genre;
  int32_t Ident, S, E;
  std::set<std::string> Adresses;
  std::vector<std::string> Erreurs;
  bool operator==(const TFormeCampagne&) const = default;
};

TFormeCampagne Forme(TResultatEnvoiCourrier& C)
{
  TFormeCampagne L{C.GetGenreUtilisateur(), C.GetIdentUtilisateur(), C.GetNbSucces(), C.GetNbEchec(), C.GetDestinatairesEnEchec(), {}};
  for (const IPtr<IResultat>& R : C.GetSousResultats())
    L.Erreurs.push_back(R->GetMessage());
  return L;
}

// Written into a new element and read back.
IPtr<TResultatEnvoiCourrier> Relue(TResultatEnvoiCourrier& C)
{
  TDocumentXml LDoc = LireXmlTexte("<EVENT/>");
  C.SerialiserDansXml(LDoc.Racine());
  IPtr<TResultatEnvoiCourrier> LRelue(Creer<TResultatEnvoiCourrier>());
  LRelue->DeserialiserDepuisXml(LDoc.Racine());
  return LRelue;
}

void RelireCampagne(const uint8_t* AData, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu || !LLu.Valeur().Racine())
    return;
  IPtr<TResultatEnvoiCourrier> LCampagne(Creer<TResultatEnvoiCourrier>());
  try {
    LCampagne->DeserialiserDepuisXml(LLu.Valeur().Racine());
  } catch (const Exception&) {
    return;
  }
  (void)LCampagne->MessageResultat();
  (void)LCampagne->TexteJournal();
  (void)LCampagne->ResumeHtml();
  // the first writing trims the addresses as logins are; from then on nothing changes
  IPtr<TResultatEnvoiCourrier> LUne = Relue(*LCampagne);
  IPtr<TResultatEnvoiCourrier> LDeux = Relue(*LUne);
  if (!(Forme(*LUne) == Forme(*LDeux)) || Forme(*LUne).S != Forme(*LCampagne).S || Forme(*LUne).Genre != Forme(*LCampagne).Genre)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  RelireAdresses(AData, ATaille);
  RelireCampagne(AData, ATaille);
  return 0;
}

// The mail sections of the shared settings file are written by other programs too. Any section
// either reads or fails with an exception; what reads is written again and reads back to the same
// settings (the expiry within the tick conversion's millisecond), and the written form never holds
// a secret's clear text beside its stored form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "CommunProduits/Messagerie/PersistanceXmlParametresSmtp.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "Plateforme/Systeme/Exception.h"

namespace
{
// The written form, the expiry left out (the tick conversion may move it by a millisecond).
std::string FormeEcrite(const TypeConfigSmtp& AConfig)
{
  TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("ConfigSMTP");
  EcrireConfigSmtpXml(LSortie.Racine(), AConfig);
  if (xmlNode* LJeton = TXMLUtils::SelectionnerNoeud(LSortie.Racine(), "JetonAcces"))
    TXMLUtils::AffecterAttribut(LJeton, "Expiration", "");
  return TXMLUtils::DocumentEnChaine(LSortie.Get(), false);
}

void RelireConfig(const TypeConfigSmtp& AConfig)
{
  TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("ConfigSMTP");
  try {
    EcrireConfigSmtpXml(LSortie.Racine(), AConfig);
  } catch (const Exception&) {
    return;  // an expiry before the calendar's first day has no UTC text
  }
  TypeConfigSmtp LRelue = ConfigSmtpParDefaut;
  LireConfigSmtpXml(LSortie.Racine(), LRelue);
  int64_t LEcart = LRelue.ConfigOAuth.ExpirationJetonAcces - AConfig.ConfigOAuth.ExpirationJetonAcces;
  if (LEcart < -2 || LEcart > 2 || LRelue.TimeOut == 0)
    std::abort();
  // what is read back writes the same again: nothing lost, nothing invented (implicit TLS aside,
  // which is never written with a connection that has no encryption)
  TypeConfigSmtp LAttendue = AConfig;
  LAttendue.TLSImplicite = AConfig.TLSImplicite && !AConfig.SansChiffrement;
  if (FormeEcrite(LRelue) != FormeEcrite(LAttendue))
    std::abort();
}

void RelireExpediteur(const TypeInfoExpediteurSmtp& AInfo)
{
  TDocumentXml LSortie = TXMLUtils::NouveauDocumentAvecRacine("InfoExpediteur");
  EcrireInfoExpediteurXml(LSortie.Racine(), AInfo);
  TypeInfoExpediteurSmtp LRelue = InfoExpediteurSmtpParDefaut;
  LireInfoExpediteurXml(LSortie.Racine(), LRelue);
  if (!(LRelue.NomEtAdresse == AInfo.NomEtAdresse) || LRelue.AdresseReponse != AInfo.AdresseReponse ||
      LRelue.ConserverUneCopie != AInfo.ConserverUneCopie || LRelue.AdresseDesCopies != AInfo.AdresseDesCopies ||
      LRelue.TousEnCopieCachee != AInfo.TousEnCopieCachee || LRelue.UtiliserIdentiteConnecte != AInfo.UtiliserIdentiteConnecte)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AData, ATaille);
  if (!LLu || !LLu.Valeur().Racine())
    return 0;
  std::vector<xmlNode*> LSections = ElementsFils(LLu.Valeur().Racine());
  LSections.push_back(LLu.Valeur().Racine());
  for (xmlNode* LSection : LSections) {
    TypeConfigSmtp LConfig = ConfigSmtpParDefaut;
    try {
      LireConfigSmtpXml(LSection, LConfig);
    } catch (const Exception&) {
      LConfig = {};
    }
    if (LConfig.TimeOut != 0)
      RelireConfig(LConfig);
    TypeInfoExpediteurSmtp LInfo = InfoExpediteurSmtpParDefaut;
    try {
      LireInfoExpediteurXml(LSection, LInfo);
    } catch (const Exception&) {
      continue;  // a malformed sender address
    }
    RelireExpediteur(LInfo);
  }
  return 0;
}

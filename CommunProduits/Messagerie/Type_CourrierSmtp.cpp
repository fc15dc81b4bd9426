/*
 * Builds a mail that owns its texts, copies it for use on another thread, and derives the
 * envelope's recipient list from it. Create turns the views into strings, so the caller's buffers
 * need not outlive the call.
 */
#include "CommunProduits/Messagerie/Type_CourrierSmtp.h"

#include <algorithm>

#include "Plateforme/Systeme/Exception.h"

TypeCourrierSmtp TypeCourrierSmtp::Create(std::string_view AIdentifiant, const TypeNomEtAdresseEMail& AExpediteur,
                                          const TypeDestinatairesEMail& ADestinataires, std::string_view AObjet, bool AAvecAttachement,
                                          std::string_view ADonnees, std::string_view AComplErreur)
{
  return {std::string(AIdentifiant), AExpediteur,           ADestinataires,           std::string(AObjet),
          AAvecAttachement,          std::string(ADonnees), std::string(AComplErreur)};
}

TypeCourrierSmtp TypeCourrierSmtp::Dupliquer() const
{
  // std::string never shares its storage: a copy is already deep.
  TypeCourrierSmtp LCopie = *this;
  for (TypeNomsEtAdressesEMail& LListe : LCopie.Destinataires)
    for (TypeNomEtAdresseEMail& LDestinataire : LListe)
      LDestinataire = LDestinataire.Dupliquer();
  return LCopie;
}

std::vector<std::string> TypeCourrierSmtp::AdressesDestinataires() const
{
  std::vector<std::string> LAdresses;
  for (const TypeNomsEtAdressesEMail& LListe : Destinataires)
    for (const TypeNomEtAdresseEMail& LDestinataire : LListe)
      LAdresses.push_back(LDestinataire.Adresse);
  // Tested before the sort, so a caller never receives an empty list and needs no check of its
  // own.
  if (LAdresses.empty())
    throw Exception(Type_CourrierSmtp_RS_SansDestinataire.Texte());
  std::sort(LAdresses.begin(), LAdresses.end());
  // std::unique drops only neighbouring duplicates, hence the sort first: b@x, a@x, b@x becomes
  // a@x, b@x. The comparison is by bytes, so A@x and a@x both stay.
  LAdresses.erase(std::unique(LAdresses.begin(), LAdresses.end()), LAdresses.end());
  return LAdresses;
}

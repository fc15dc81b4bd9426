#pragma once
// One mail ready for SMTP: the envelope, the recipients by kind and the complete message text
// (headers, empty line, body), which the SMTP client sends as it is.

#include <string>
#include <string_view>
#include <vector>

#include "CommunProduits/Fondation/Type_NomEtAdresseEMail.h"
#include "Plateforme/Systeme/ChaineRessource.h"

VN_RESOURCESTRING(Type_CourrierSmtp_RS_SansDestinataire, "Impossible d'envoyer un courrier électronique sans destinataire.");

struct TypeCourrierSmtp
{
  // The Message-ID value, without angle brackets.
  std::string Identifiant;
  TypeNomEtAdresseEMail Expediteur;
  TypeDestinatairesEMail Destinataires;
  // Kept for results and journals.
  std::string Objet;
  bool AvecAttachement = false;
  // Lines end in CR LF.
  std::string Donnees;
  // Appended to a failure message for this mail.
  std::string ComplErreur;

  static TypeCourrierSmtp Create(std::string_view AIdentifiant, const TypeNomEtAdresseEMail& AExpediteur,
                                 const TypeDestinatairesEMail& ADestinataires, std::string_view AObjet, bool AAvecAttachement,
                                 std::string_view ADonnees, std::string_view AComplErreur);
  // A copy that shares no storage, so that it may cross threads.
  TypeCourrierSmtp Dupliquer() const;
  // The addresses of To, Cc and Bcc, sorted by bytes, each once; raises
  // Type_CourrierSmtp_RS_SansDestinataire when the three lists are empty.
  std::vector<std::string> AdressesDestinataires() const;
};
using TypeCourriersSmtp = std::vector<TypeCourrierSmtp>;

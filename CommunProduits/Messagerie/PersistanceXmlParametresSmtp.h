#pragma once
// A sender account and the SMTP settings as child elements of a section of a settings document.
// Other programs of the maker read and write the same sections, so the element names and the
// stored forms below are fixed: secrets are the obfuscated types' hexadecimal form (never the
// clear text), the OAuth elements sit directly in the SMTP section, and the access token's expiry
// is the UTC text of its instant.
//
//   xmlNode* LSection = TXMLUtils::AjouterNoeudFils(LDoc.Racine(), "ConfigSMTP");
//   EcrireConfigSmtpXml(LSection, LConfig);
//   TypeConfigSmtp LLue = ConfigSmtpParDefaut;
//   LireConfigSmtpXml(LSection, LLue);
//
// The readers raise what the value types raise (a malformed hexadecimal form, a malformed expiry):
// the caller decides what of the record survives.

#include "CommunProduits/Messagerie/ParametresInternet.h"
#include "Plateforme/Xml/Xml.h"

void EcrireInfoExpediteurXml(xmlNode* ANoeudPere, const TypeInfoExpediteurSmtp& AInfo);
// The fields that are not stored keep the caller's values; a missing Boolean reads false.
void LireInfoExpediteurXml(const xmlNode* ANoeud, TypeInfoExpediteurSmtp& AInfo);

void EcrireConfigOAuthXml(xmlNode* ANoeudPere, const TypeConfigOAuthSmtp& AConfig);
void LireConfigOAuthXml(const xmlNode* ANoeud, TypeConfigOAuthSmtp& AConfig);
void EcrireConfigSmtpXml(xmlNode* ANoeudPere, const TypeConfigSmtp& AConfig);
// Into a record the caller prepared. The OAuth part is read only under a known
// "GenreAuthentification": a section of an older program keeps the caller's. A missing or zero
// time-out reads as TimeOutSmtpParDefaut.
void LireConfigSmtpXml(const xmlNode* ANoeud, TypeConfigSmtp& AConfig);

#pragma once
// The operations journal as its writers and readers call it: events with their categories, a
// status and a message (or an event object that gives the message and keeps its own content in
// the event), and the journal pages that the screens and the journal provider service hand on.
//
//   IPtr<IAdminJournalEvenement> LJournal = ...;   // registered under IAdminJournalEvenement::IID
//   LJournal->AjouterEvenement({"TRACE"}, 2, "Erreur lors de la génération PDF : ...");
//   std::string LPage = LJournal->GetJournal({"HIST", "SECURITE"}, 0);   // empty: no such page
//
// An event written with an object carries the meta-information name of the object's class in
// its "metainfo" attribute; RecreerEvenementJournal rebuilds such an object from a page.

#include <cstdint>
#include <string>
#include <vector>

#include "CommunProduits/Fondation/FSSerialisationXml.h"
#include "CommunProduits/Journal/I_SourceJournalEvenements.h"
#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Xml/Xml.h"

// The event statuses.
inline constexpr int32_t StatutEvenementInformation = 0;
inline constexpr int32_t StatutEvenementAvertissement = 1;
inline constexpr int32_t StatutEvenementErreur = 2;

struct IEvenementJournal : IFSSerialisableXml
{
  VN_IID(IEvenementJournal, "{F31F45F0-DE67-4F49-BD61-6D4B84B04619}");
  virtual std::string GetMessage() = 0;
};

// May rewrite a new event element and its message before they are stored.
struct IOffuscateur : IInterface
{
  VN_IID(IOffuscateur, "{10C9E3DE-38CE-4892-B46E-E4DBED9BAC08}");
  virtual void OffusquerNoeud(xmlNode* ANoeud) = 0;
  virtual void OffusquerTexte(std::string& ATexte) = 0;
};

struct IExtracteurJournalEvenement : IInterface
{
  VN_IID(IExtracteurJournalEvenement, "{ADB36474-C00B-41D4-8544-66D6AD02BB49}");
  // The XML text of the journal extraction of the described data item.
  virtual std::string Extraire(const std::string& ACheminJournal, const TypeDescripteurArticle& ADescripteur) = 0;
};

struct IAdminJournalEvenement : IInterface
{
  VN_IID(IAdminJournalEvenement, "{24A6FF4A-5EB8-4B68-8A9A-7972CABB2CAF}");
  virtual void AjouterEvenement(const std::vector<std::string>& ACategories, int32_t AStatut, const std::string& AMessage) = 0;
  virtual void AjouterEvenementJournal(const std::vector<std::string>& ACategories, int32_t AStatut,
                                       const IPtr<IEvenementJournal>& AEvenement) = 0;
  virtual void SetOffuscateur(const IPtr<IOffuscateur>& AOffuscateur) = 0;
  virtual void SetExtracteur(const IPtr<IExtracteurJournalEvenement>& AExtracteur) = 0;
  virtual std::string GetCheminFichier() = 0;
  // The text of the page (ROOT without declaration); empty when the query gives nothing.
  virtual std::string GetJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) = 0;
  virtual std::string GetExtractionJournal(const TypeDescripteurArticle& ADescripteur) = 0;
  // A new document whose root is the page; none when the query gives nothing. The page is a
  // document of its own so that it never depends on the journal's next query.
  virtual TDocumentXml GetNoeudJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) = 0;
  // "<*" AValeur "*>".
  virtual std::string MarquerParametre(const std::string& AValeur) = 0;
};

// The event object of an EVENT element (of a page, which may come from a server): nil without
// "metainfo", for a name that the registry does not hold, for a class that is no journal event
// (a page must not make the console create whatever class it names) and for content that the
// object refuses.
IPtr<IEvenementJournal> RecreerEvenementJournal(const xmlNode* AEvenement);

#pragma once
// What the journal screens read: pages of a journal (the current file, then the previous ones)
// and the journal extraction of one data item, each as a new XML document. The console's own
// journal, the update service's, the mail-sending journal and a managed server's (read through
// its journal provider service) are sources.
//
//   TDocumentXml LPage = LSource->GetDocumentJournal({"SECURITE"}, 0);
//   if (LPage && LPage.Racine()) ... the "EVENTS" of the page
//
// An empty document (no document at all) means that the source has no such page: the reading of
// older pages stops there.

#include <cstdint>
#include <string>
#include <vector>

#include "Plateforme/Systeme/Interface.h"
#include "Plateforme/Xml/Xml.h"

// The descriptor of a data item whose journal extraction is wanted; the journal hands it on
// unchanged (its fields are declared with the journal's settings types).
struct TypeChampDescripteur;
using TypeDescripteurArticle = std::vector<TypeChampDescripteur>;

struct ISourceJournalEvenements : IInterface
{
  VN_IID(ISourceJournalEvenements, "{DFF49C21-9B87-4347-9238-F965F93028EA}");
  // The page AIndiceJournal (0 the current file, 1 the newest previous one...) restricted to
  // ACategories (empty: all).
  virtual TDocumentXml GetDocumentJournal(const std::vector<std::string>& ACategories, int32_t AIndiceJournal) = 0;
  virtual TDocumentXml GetDocumentExtraction(const TypeDescripteurArticle& ADescripteur) = 0;
};

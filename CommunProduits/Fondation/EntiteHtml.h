#pragma once
// The HTML 4.01 table of named character references, and the shared table that the HTML
// viewer, the HTML mail and the support e-mail decode with.
//
//   DecoderEntites(LTexte, TEntitesHtmlParDefaut::GetEntitesHtml(), false);

#include "CommunProduits/Fondation/ClasseFinalisable.h"
#include "CommunProduits/Fondation/EntiteSgml.h"

// The base four and the 248 named references of HTML 4.01 (no "apos").
class TEntitesHtml : public TEntitesSgml
{
  VN_CLASSE(TEntitesHtml, TEntitesSgml)
public:
  TEntitesHtml();
};

class TEntitesHtmlParDefaut : public TClasseFinalisable
{
  VN_CLASSE(TEntitesHtmlParDefaut, TClasseFinalisable)
public:
  // Built on first use; freed by the early finalisation, and built again if asked after it.
  static const TEntitesHtml& GetEntitesHtml();
  static void Finaliser();

private:
  static inline TEntitesHtml* FEntitesHtml = nullptr;
};

#pragma once
// The link under the password fields of the form that creates an account: it opens the
// product's documentation page on making an account safer, in the language of the module in
// force (its code is a text each language module translates).
//
//   auto* LLien = Creer<TLabelLienPolitiqueMdP>(this, LInformation);
//   LLien->SetParent(FPanelMotDePasse);
//
// Main thread only.

#include <string>

#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Parametres/InformationApplication.h"

VN_RESOURCESTRING(LabelLienPolitiqueMdP_RS_Caption, "Comment renforcer la sécurité de mon compte ?");

// The documentation's client kind of the console.
inline constexpr const char* GenreClientDocumentation = "clientlourd";

class TLabelLienPolitiqueMdP : public TVnLabel
{
  VN_CLASSE(TLabelLienPolitiqueMdP, TVnLabel)
public:
  TLabelLienPolitiqueMdP(TComponent* AOwner, const IPtr<IInformationApplication>& AInformationApplication);

  // The page's address, computed at creation; empty when no documentation address is set.
  const std::string& Adresse() const { return GetURL(); }

protected:
  // As OuvrirURL hands it to the desktop; a failure raises the launcher's error.
  void OuvrirAdresse(const std::string& AAdresse) override;
};

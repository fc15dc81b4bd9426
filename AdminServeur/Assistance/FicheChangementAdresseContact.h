#pragma once
// The recipient of a support request, changed by hand (the developers' hidden double-click of
// the request form). The dialog closes, with either button, only on one well-formed address.
//
//   auto* f = Creer<TFicheChangementAdresseContact>(AProprietaire);
//   f->SetAdresse(LCourrier.EmailContact());
//   if (f->ShowModal() == mrOk) LCourrier.SetEmailContact(f->Adresse());

#include <string>

#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnEdit;

VN_RESOURCESTRING(FicheChangementAdresseContact_RS_EmailDest, "E-mail du destinataire :");
VN_RESOURCESTRING(FicheChangementAdresseContact_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheChangementAdresseContact_RS_Annuler, "Annuler");

class TFicheChangementAdresseContact : public TVnSkinForm
{
  VN_CLASSE(TFicheChangementAdresseContact, TVnSkinForm)
public:
  explicit TFicheChangementAdresseContact(TComponent* AOwner);

  void SetAdresse(const std::string& AAdresse) { FAdresse = AAdresse; }
  const std::string& Adresse() const { return FAdresse; }
  // False, the text turned red, while it is not one well-formed address.
  bool CloseQuery() override;

  TVnEdit* EdtEmailContact() const { return FEdtEmailContact; }
  TVnButton* BtnOk() const { return FBtnOk; }
  TVnButton* BtnCancel() const { return FBtnCancel; }

protected:
  void ConstruireFiche() override;
  void DoShow() override;

private:
  void EdtEmailContactChange(TObject* ASender);
  void EdtEmailContactExit(TObject* ASender);

  std::string FAdresse;
  TVnEdit* FEdtEmailContact = nullptr;  // the controls are owned by the form
  TVnButton* FBtnOk = nullptr;
  TVnButton* FBtnCancel = nullptr;
};

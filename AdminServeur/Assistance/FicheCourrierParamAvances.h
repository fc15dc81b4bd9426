#pragma once
// How a support request travels, when the program lets the user choose: the assistance web
// service or an e-mail through this machine's SMTP settings.
//
//   auto* f = Creer<TFicheCourrierParamAvances>(AProprietaire);
//   f->SetMethode(LCourrier.GetMethodeEnvoi());
//   if (f->ShowModal() == mrOk) LCourrier.SetMethodeEnvoi(f->Methode());

#include "AdminServeur/Assistance/CourrierAssistanceSimple.h"
#include "CommunProduits/Affichage/Fiches/VnForm.h"
#include "Plateforme/Systeme/ChaineRessource.h"

class TVnButton;
class TVnRadioButton;

VN_RESOURCESTRING(FicheCourrierParamAvances_RS_Titre, "Paramètres avancés");
VN_RESOURCESTRING(FicheCourrierParamAvances_RS_EnvoiHttp, "Envoyer par service Web dédié");
VN_RESOURCESTRING(FicheCourrierParamAvances_RS_EnvoiSmtp, "Envoyer par e-mail (nécessite la saisie des paramètres SMTP)");
VN_RESOURCESTRING(FicheCourrierParamAvances_RS_Valider, "Valider");
VN_RESOURCESTRING(FicheCourrierParamAvances_RS_Annuler, "Annuler");

class TFicheCourrierParamAvances : public TVnSkinForm
{
  VN_CLASSE(TFicheCourrierParamAvances, TVnSkinForm)
public:
  explicit TFicheCourrierParamAvances(TComponent* AOwner);

  // Ticks the button of that method.
  void SetMethode(TypeMethodeEnvoi AMethode);
  TypeMethodeEnvoi Methode() const { return FMethode; }

  TVnRadioButton* RbMethodeHttp() const { return FRbMethodeHttp; }
  TVnRadioButton* RbMethodeSmtp() const { return FRbMethodeSmtp; }

protected:
  void ConstruireFiche() override;

private:
  void RbMethodeClick(TObject* ASender);

  TypeMethodeEnvoi FMethode = me_Http;
  TVnRadioButton* FRbMethodeHttp = nullptr;  // the controls are owned by the form
  TVnRadioButton* FRbMethodeSmtp = nullptr;
};

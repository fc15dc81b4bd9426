#pragma once
// The toast that a form or a panel owns: made on first use by the toast factory of the
// component-service instanciators, released with its holder. The toast window is also a
// component of its anchor's form, which may free it first: the holder passes its notifications
// on and the reference is then dropped without being released.
//
//   if (IToast* t = FToast.Obtenir(this)) t->Afficher(AGenre, ATexte, APlacement);
//   // in the holder's Notification:  FToast.Notifier(AComponent, AOperation);
//   // in its BeforeDestruction:      FToast.Liberer();

#include "CommunProduits/Affichage/Fiches/I_Toast.h"
#include "Plateforme/Vcl/Controls.h"

class TToastDetenu
{
public:
  explicit TToastDetenu(TComponent& ADetenteur) : FDetenteur(ADetenteur) {}
  TToastDetenu(const TToastDetenu&) = delete;
  TToastDetenu& operator=(const TToastDetenu&) = delete;

  // The toast over AAncre, made when there is none yet; nil without instanciators or factory.
  IToast* Obtenir(TControl* AAncre);
  IToast* Toast() const { return FToast.get(); }
  bool Visible() const { return FToast && FToast->EstVisible(); }
  void Liberer();
  void Notifier(TComponent* AComposant, TOperation AOperation);

private:
  TComponent& FDetenteur;
  IPtr<IToast> FToast;
  TComponent* FComposant = nullptr;  // weak, free-notified: the toast when it is a component
};

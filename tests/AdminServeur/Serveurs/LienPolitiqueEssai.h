#pragma once
// For the tests of the first super-administrator dialog: a maker of its policy link label, in the
// look of the console's (the real one belongs to a module above the managed servers), registered
// for the life of the object.

#include <string>

#include "AdminServeur/Serveurs/FicheCreationNouvelUtilisateur.h"
#include "CommunProduits/Affichage/Fiches/VnLabel.h"
#include "CommunProduits/Fondation/ObjetInterfacable.h"

class TInstanciateurLienPolitiqueEssai : public TObjetInterfacable, public IInstanciateurLabelLienPolitiqueMdP
{
  VN_CLASSE(TInstanciateurLienPolitiqueEssai, TObjetInterfacable, IInstanciateurLabelLienPolitiqueMdP)
public:
  static constexpr const char* Caption = "Comment renforcer la sécurité de mon compte ?";

  TControl* CreerLabelLienPolitiqueMdP(TComponent* AOwner, const IPtr<IInformationApplication>& AInformation) override
  {
    ++FCreations;
    FInformation = AInformation;
    auto* l = Creer<TVnLabel>(AOwner);
    l->SetCaption(Caption);
    l->SetLblStyle(lHyperText);
    l->SetAutoSize(true);
    l->SetLayout(tlCenter);
    return l;
  }

  int FCreations = 0;
  IPtr<IInformationApplication> FInformation;
};

class TLienPolitiqueInstalle
{
public:
  TLienPolitiqueInstalle()
      : FInstanciateur(Creer<TInstanciateurLienPolitiqueEssai>()),
        FInscription(IPtr<IInstanciateurLabelLienPolitiqueMdP>(FInstanciateur.get()))
  {}
  TInstanciateurLienPolitiqueEssai* operator->() const { return FInstanciateur.get(); }

private:
  IPtr<TInstanciateurLienPolitiqueEssai> FInstanciateur;
  TInscriptionService<IInstanciateurLabelLienPolitiqueMdP> FInscription;
};

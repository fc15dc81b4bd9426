#include "CommunProduits/Serialisation/Resultat.h"

std::vector<IPtr<IResultat>> TResultat::GetTousSousResultats()
{
  std::vector<IPtr<IResultat>> LTous;
  for (const IPtr<IResultat>& LSous : FSousResultats) {
    LTous.push_back(LSous);
    for (IPtr<IResultat>& LDescendant : LSous->GetTousSousResultats())
      LTous.push_back(std::move(LDescendant));
  }
  return LTous;
}

std::exception_ptr TResultat::CreerException()
{
  IPtr<IResultat> LMoi(static_cast<IResultat*>(this));
  if (EstAnnulation())
    return std::make_exception_ptr(EResultatAnnulation(LMoi));
  return std::make_exception_ptr(EResultat(LMoi));
}

void TResultat::AjouterSousResultat(const IPtr<IResultat>& AResultat)
{
  if (AResultat)
    FSousResultats.push_back(AResultat);
}

void TResultat::AjouterA(const IPtr<IResultat>& AResultat)
{
  if (AResultat)
    AResultat->AjouterSousResultat(IPtr<IResultat>(static_cast<IResultat*>(this)));
}

void TResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireCompte(static_cast<int32_t>(FSousResultats.size()));
  for (const IPtr<IResultat>& LSous : FSousResultats)
    AFormateur->EcrireObjetInterface(LSous.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  int32_t n = AFormateur->LireCompte();
  for (int32_t i = 0; i < n; ++i) {
    IPtr<IInterface> LObjet;
    AFormateur->LireObjetInterface(LObjet, AFormat);
    IPtr<IResultat> LSous;
    if (Supports(LObjet, LSous))
      FSousResultats.push_back(LSous);
  }
}

EResultat* TClasseEResultat::CreerEResultat(IPtr<IResultat> AResultat) const
{
  if (!FCreer)
    throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {ClassName()}));
  return FCreer(std::move(AResultat));
}

EResultat::EResultat(IPtr<IResultat> AResultat)
    : EExceptionSerialisable(AResultat ? AResultat->GetMessage() : std::string()), FResultat(std::move(AResultat))
{}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireObjetInterface(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
  IPtr<IInterface> LObjet;
  AFormateur->LireObjetInterface(LObjet, AFormat);
  FResultat = nullptr;
  if (Supports(LObjet, FResultat))
    Message = FResultat->GetMessage();
}

void EResultat::CompleterMetaInfoClasse(const TClasseDeclarable* AClasse, const IPtr<IMetaInfoClasse>& AMetaInfo)
{
  IPtr<IAvecConteneur> LInstanciateur(Creer<TInstanciateurEResultat>(static_cast<const TClasseEResultat*>(AClasse)));
  AMetaInfo->AjouterInterfaceDeleguee(IInstanciateur::IID, LInstanciateur);
}

TObject* TInstanciateurEResultat::Instancier() { return static_cast<const TClasseEResultat*>(Classe())->CreerEResultat(nullptr); }

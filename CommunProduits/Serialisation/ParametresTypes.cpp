#include "CommunProduits/Serialisation/ParametresTypes.h"

TAvecMetaInfoTypeDonnee::~TAvecMetaInfoTypeDonnee()
{
  IPtr<IAvecClasseParametre> LRetour;
  if (Supports(FMetaInfo, LRetour))
    LRetour->SetClasseParametre(nullptr);
}

void TCustomParametre::CopierDe(const IPtr<ICustomParametre>& AAutre)
{
  if (!AAutre)
    return;
  FNom = AAutre->GetNom();
  FLibererValeur = AAutre->GetLibererValeur();
}

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Serialiser(AFormateur, AFormat);
  AFormateur->EcrireChaine(FNom);
  AFormateur->EcrireBooleen(FLibererValeur);
  SerialiserElements(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  TObjetSerialisable::Deserialiser(AFormateur, AFormat);
  FNom = AFormateur->LireChaine();
  FLibererValeur = AFormateur->LireBooleen();
  DeserialiserElements(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
  AFormateur->EcrireDebutSection("Nom");
  AFormateur->EcrireChaine(FNom);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("LibererValeur");
  AFormateur->EcrireBooleen(FLibererValeur);
  AFormateur->EcrireFinSection();
  AFormateur->EcrireDebutSection("Valeur");
  SerialiserElements(AFormateur, AFormat);
  AFormateur->EcrireFinSection();
}

IPtr<IMetaInfo> TCustomParametre::GetMetaInfoTypeDonnee()
{
  throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {ClasseStatique().ClassName()}));
}

IPtr<IMetaInfoClasse> TCustomParametre::DeclarerMetaInfoClasse(const TClasseDeclarable* AClasse)
{
  IPtr<IMetaInfoClasse> LMetaInfo = TClasseDeclarable::DeclarerParDefaut(AClasse);
  TVerrouMetaInfo LVerrou;
  if (Supports<IAvecMetaInfoTypeDonnee>(LMetaInfo))
    return LMetaInfo;
  IPtr<IMetaInfo> LType = static_cast<const TClasseParametre*>(AClasse)->GetMetaInfoTypeDonnee();
  IPtr<IAvecConteneur> LVersType(Creer<TAvecMetaInfoTypeDonnee>(LType));
  LMetaInfo->AjouterInterfaceDeleguee(IAvecMetaInfoTypeDonnee::IID, LVersType);
  IPtr<IAvecClasseParametre> LVersClasse;
  if (Supports(LType, LVersClasse))
    LVersClasse->AutreClasseParametre(LMetaInfo.get());
  else {
    IPtr<IAvecConteneur> LLien(Creer<TAvecClasseParametre>(LMetaInfo.get()));
    LType->AjouterInterfaceDeleguee(IAvecClasseParametre::IID, LLien);
  }
  return LMetaInfo;
}

namespace
{
template <class P, class I>
void DeclarerParametre()
{
  DeclarerClasse<P>();
  TSingletonMetaInfo::GetMetaInfo(I::IID, I::NomInterface);
}

void DeclarerInterfaceParNom(const char* AGuid, const char* ANom) { TSingletonMetaInfo::GetMetaInfo(*TGUID::Lire(AGuid), ANom); }
}  // namespace

void DeclarerParametresTypes()
{
  DeclarerInterfaceParNom("{AAFF827C-3801-422D-9B48-C8EE525F3E50}", "IFSElements");
  DeclarerParametre<TParametreBooleen, IParametreBooleen>();
  DeclarerParametre<TParametreByte, IParametreByte>();
  DeclarerParametre<TParametreBytes, IParametreBytes>();
  DeclarerParametre<TParametreCardinal, IParametreCardinal>();
  DeclarerParametre<TParametreDateTime, IParametreDateTime>();
  DeclarerParametre<TParametreDouble, IParametreDouble>();
  DeclarerParametre<TParametreInt64, IParametreInt64>();
  DeclarerParametre<TParametreInteger, IParametreInteger>();
  DeclarerParametre<TParametreIntegerDynArray, IParametreIntegerDynArray>();
  DeclarerParametre<TParametreString, IParametreString>();
  DeclarerParametre<TParametreDomaine, IParametreDomaine>();
  DeclarerInterfaceParNom("{562E19EB-E9DE-4043-8C4C-C79148289B61}", "IAvecMetaInfoTypeDonnee");
  DeclarerInterfaceParNom("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}", "IAvecClasseParametre");
  // Known by name only: no array parameter travels in this system.
  DeclarerInterfaceParNom("{B9AD983F-083C-4B52-9A4A-45B3A69D1595}", "IInstanciateurArray");
  DeclarerInterfaceParNom("{34FF173C-9476-45CB-9B80-4FC4BFC1BC8F}", "IAvecMetaInfoTypeElements");
  DeclarerInterfaceParNom("{E00FA0F8-A1A0-4D1A-BE95-3F803C92F015}", "IAvecClasseArray");
}

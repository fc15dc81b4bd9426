#include "CommunProduits/Serialisation/MethodesValeurs.h"

IPtr<IMetaInfo> TCustomMethodes::DeclarerMetaInfo()
{
  throw EAbstractError(Format(Systeme_RS_ClasseNonInstanciable_S, {ClasseStatique().ClassName()}));
}

#define VN_DECLARER_TYPE_(Classe, Guid, ...)                                                        \
  IPtr<IMetaInfo> Classe::DeclarerMetaInfo()                                                        \
  {                                                                                                 \
    static constexpr TGUID LGuid = TGUID::Depuis(Guid);                                             \
    const std::vector<std::string> LNoms = {__VA_ARGS__};                                           \
    return TSingletonMetaInfo::GetMetaInfo(LGuid, LNoms.front(), {LNoms.begin() + 1, LNoms.end()}); \
  }

VN_DECLARER_TYPE_(TMethodesBooleen, "{D5381AE6-CC50-4DE4-A078-91796D74706F}", "BOOLEAN")
// Its own name: under the integer's names a lookup of "INTEGER" would find two records and
// yield none.
VN_DECLARER_TYPE_(TMethodesByte, "{40AAC242-CA51-4E20-A92A-2B46AC8CCF5E}", "BYTE")
VN_DECLARER_TYPE_(TMethodesBytes, "{CF6E2D22-3BF4-4CC6-8AF9-BBE5E0682370}", "TBYTES", "TBYTEDYNARRAY")
VN_DECLARER_TYPE_(TMethodesCardinal, "{D4B4E294-DF27-413D-9616-D75D69765B60}", "CARDINAL", "LONGWORD", "LONGCARD", "UINT32")
VN_DECLARER_TYPE_(TMethodesDateTime, "{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}", "TDateTime")
VN_DECLARER_TYPE_(TMethodesDouble, "{D7216D02-09B3-4B38-9C83-F7435A77B025}", "DOUBLE", "REAL")
VN_DECLARER_TYPE_(TMethodesInt64, "{D15B85B0-D6DE-4430-BC7C-300B6B69116C}", "INT64")
VN_DECLARER_TYPE_(TMethodesInteger, "{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}", "INTEGER", "LONGINT")
VN_DECLARER_TYPE_(TMethodesIntegerDynArray, "{E60715E5-D9CB-49C8-804A-4D3EEBEE38BE}", "TINTEGERDYNARRAY")
VN_DECLARER_TYPE_(TMethodesString, "{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}", "STRING")
VN_DECLARER_TYPE_(TMethodesDomaine_, "{FD21BE7B-9DA5-4D7D-B227-617B58CCAEBF}", "TypeDomaineCycle")

void TMethodesBooleen::Serialiser(const bool& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireBooleen(AValeur);
}
bool TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireBooleen(); }

void TMethodesByte::Serialiser(const uint8_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCompte(AValeur);
}
uint8_t TMethodesByte::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  return static_cast<uint8_t>(AFormateur->LireCompte());
}

void TMethodesBytes::Serialiser(const TBytes& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireBytes(AValeur);
}
TBytes TMethodesBytes::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireBytes(); }

void TMethodesCardinal::Serialiser(const uint32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCompteNonSigne(AValeur);
}
uint32_t TMethodesCardinal::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireCompteNonSigne(); }

void TMethodesDateTime::Serialiser(const TDateTime& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireDateTime(AValeur, false);
}
TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireDateTime(false); }

void TMethodesDouble::Serialiser(const double& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireDouble(AValeur);
}
double TMethodesDouble::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireDouble(); }

void TMethodesInt64::Serialiser(const int64_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireInt64(AValeur);
}
int64_t TMethodesInt64::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireInt64(); }

void TMethodesInteger::Serialiser(const int32_t& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireCompte(AValeur);
}
int32_t TMethodesInteger::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireCompte(); }

void TMethodesIntegerDynArray::Serialiser(const std::vector<int32_t>& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireTableauInteger(AValeur);
}
std::vector<int32_t> TMethodesIntegerDynArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  return AFormateur->LireTableauInteger();
}

void TMethodesString::Serialiser(const std::string& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AFormateur->EcrireChaine(AValeur);
}
std::string TMethodesString::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) { return AFormateur->LireChaine(); }

void TMethodesDomaine_::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  AValeur.Serialiser(*AFormateur);
}
TypeDomaine TMethodesDomaine_::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation)
{
  TypeDomaine LDomaine;
  LDomaine.Deserialiser(*AFormateur);
  return LDomaine;
}

std::vector<TypeClasseMethodes> TablesMethodesDeBase()
{
  return {&TMethodesBooleen::ClasseStatique(),  &TMethodesByte::ClasseStatique(),     &TMethodesBytes::ClasseStatique(),
          &TMethodesCardinal::ClasseStatique(), &TMethodesDateTime::ClasseStatique(), &TMethodesDouble::ClasseStatique(),
          &TMethodesInt64::ClasseStatique(),    &TMethodesInteger::ClasseStatique(),  &TMethodesIntegerDynArray::ClasseStatique(),
          &TMethodesString::ClasseStatique(),   &TMethodesDomaine_::ClasseStatique()};
}

/*
 * Picks a type's serialiser, its attribute first and then a default read from the table FDeBase.
 * Installation fills that table and registers its entries, and shutdown empties both.
 */
#include "CommunProduits/Fondation/BaseSerializer.h"

TSerialiseur_ TInfosGlobalesSerialiseurs::Calculer(const TTypeInfo* ATypeInfo, int32_t ASize)
{
  if (const auto* LAttribut = ATypeInfo->Attribut<DefaultSerializer>())
    return LAttribut->FSerialiseur;
  switch (ATypeInfo->Kind) {
    // The routine moves exactly four bytes, so an integer of any other width gets nullptr here
    // instead of an access of the wrong size.
    case tkInteger: return ASize == 4 ? FDeBase.Integer : nullptr;
    case tkFloat: return ASize == 8 ? FDeBase.Double : nullptr;
    case tkUString: return FDeBase.String;
    default: return nullptr;
  }
}

void TInfosGlobalesSerialiseurs::InstallerSerialiseursDeBase(const TSerialiseursDeBase& ASerialiseurs)
{
  Finaliser();
  Initialiser();
  FDeBase = ASerialiseurs;
  Enregistrer(TypeInfo<uint32_t>(), FDeBase.Cardinal);
  Enregistrer(TTypeInfoDateTime::Get(), FDeBase.DateTime);
  Enregistrer(TypeInfo<bool>(), FDeBase.Bool);
  Enregistrer(TypeInfo<int32_t>(), FDeBase.Integer);
  Enregistrer(TypeInfo<double>(), FDeBase.Double);
  Enregistrer(TypeInfo<uint16_t>(), FDeBase.Word);
  Enregistrer(TypeInfo<char16_t>(), FDeBase.Char);
  Enregistrer(TypeInfo<std::string>(), FDeBase.String);
}

void TInfosGlobalesSerialiseurs::Arreter()
{
  Finaliser();
  FDeBase = {};
}

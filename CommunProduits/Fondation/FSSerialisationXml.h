#pragma once
// Objects kept inside XML elements: the element carries the meta-information name of the
// object's class in its attribute "metainfo", so that the object can be re-created from the
// element alone (the operations journal keeps its events so).
//
//   TFSSerialisationXml::SerialiserDansXml(AjouterElement(LRacine, "Evenement"), LEvenement.get());
//   IPtr<IInterface> LRelu = TFSSerialisationXml::DeserialiserDepuisXml(LElement);   // nil without the attribute
//
// The classes implement IFSSerialisableXml beside IAvecMetaInfoClasse and are registered in
// the meta-information registry with an instanciator.

#include "CommunProduits/Fondation/ClasseNonInstanciable.h"
#include "CommunProduits/Fondation/MetaInfo.h"
#include "Plateforme/Xml/Xml.h"

VN_RESOURCESTRING(FSSerialisationXml_RS_MetaInfoInconnue, "Meta info inconnue ");

inline constexpr const char* AttributMetaInfo = "metainfo";

struct IFSSerialisableXml : IAvecMetaInfoClasse
{
  VN_IID(IFSSerialisableXml, "{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
  // The object's content into the element (attributes, children), the element being its own.
  virtual void SerialiserDansXml(xmlNode* AElement) = 0;
  virtual void DeserialiserDepuisXml(const xmlNode* AElement) = 0;
};

class TFSSerialisationXml : public TClasseNonInstanciable
{
  VN_CLASSE(TFSSerialisationXml, TClasseNonInstanciable)
public:
  // Nothing for nil. EIntfCastError for an object without IAvecMetaInfoClasse or
  // IFSSerialisableXml.
  static void SerialiserDansXml(xmlNode* ANoeudPere, IInterface* AInterface);
  // Nil when the element has no "metainfo" (or an empty one); "Meta info inconnue " and the
  // name when the registry has no single record of that name.
  static IPtr<IInterface> DeserialiserDepuisXml(const xmlNode* ANoeudPere);
};

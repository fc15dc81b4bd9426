/*
 * Writes an object into an XML element together with the registered name of its class, and builds
 * it again from that name. Writing puts the name in the attribute and then lets the object add its
 * content; reading looks the name up, instantiates the class and hands the same element to the new
 * object. The registry lock covers the work on the meta-information and is released before the
 * object's own method runs.
 */
#include "CommunProduits/Fondation/FSSerialisationXml.h"

#include "CommunProduits/Fondation/Instanciateur.h"
#include "CommunProduits/Fondation/ListeMetaInfo.h"

namespace
{
template <InterfaceVn I>
IPtr<I> CommeInterface(IInterface* AObjet)
{
  return Comme<I>(IPtr<IInterface>(AObjet));
}
}  // namespace

void TFSSerialisationXml::SerialiserDansXml(xmlNode* ANoeudPere, IInterface* AInterface)
{
  if (!AInterface)
    return;
  {
    TVerrouMetaInfo LVerrou;
    IPtr<IMetaInfoClasse> LMetaInfo = CommeInterface<IAvecMetaInfoClasse>(AInterface)->GetMetaInfoClasse();
    if (!LMetaInfo)
      throw EIntfCastError(Systeme_RS_InterfaceNonSupportee_S, {IMetaInfoClasse::NomInterface});
    PoserAttribut(ANoeudPere, AttributMetaInfo, LMetaInfo->GetNom());
  }
  CommeInterface<IFSSerialisableXml>(AInterface)->SerialiserDansXml(ANoeudPere);
}

IPtr<IInterface> TFSSerialisationXml::DeserialiserDepuisXml(const xmlNode* ANoeudPere)
{
  std::string LNom = ValeurAttribut(ANoeudPere, AttributMetaInfo);
  if (LNom.empty())
    return nullptr;
  IPtr<IInterface> LObjet;
  {
    TVerrouMetaInfo LVerrou;
    IPtr<IMetaInfo> LMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(LNom);
    if (!LMetaInfo)
      throw Exception(FSSerialisationXml_RS_MetaInfoInconnue.Texte() + LNom);
    LObjet = Comme<IInstanciateur>(LMetaInfo)->InstancierInterface();
  }
  IPtr<IFSSerialisableXml> LSerialisable = Comme<IFSSerialisableXml>(LObjet);
  // Checked after instantiation, since a registered class may have an instanciator and still not
  // be serialisable.
  if (!LSerialisable)
    throw EIntfCastError(Systeme_RS_InterfaceNonSupportee_S, {IFSSerialisableXml::NomInterface});
  LSerialisable->DeserialiserDepuisXml(ANoeudPere);
  return LObjet;
}

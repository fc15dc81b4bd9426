// Delegation settings come from the managed servers' documents and remote calls: any bytes. The
// first byte chooses the object (CAS delegation, EduConnect delegation, first-connection
// recognition, CAS record; OpenID Connect delegation with 0x20), whether the rest is an XML element
// or a binary form, and the version of the document that holds the element. What reads is written, and the written form reads back
// to the same form.
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "CommunProduits/Delegation/ParametresDelegationEduConnect.h"
#include "CommunProduits/Delegation/ParametresDelegationOidc.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"

namespace
{
enum TypeCible : uint8_t { cCas, cEduConnect, cReconnaissance, cRecord, cOidc };

IPtr<IInterface> Nouvel(TypeCible ACible)
{
  switch (ACible) {
    case cCas:
      return IPtr<IInterface>(
        static_cast<IParametresDelegationAuthentificationCAS*>(Creer<TParametresDelegationCas>(TGUID{}, std::string(), TGUID{}, nullptr)));
    case cEduConnect:
      return IPtr<IInterface>(static_cast<IParametresDelegationAuthentificationEduConnect*>(
        Creer<TParametresDelegationEduConnect>(TGUID{}, std::string(), TGUID{}, nullptr)));
    case cOidc:
      return IPtr<IInterface>(static_cast<IParametresDelegationAuthentificationOidc*>(
        Creer<TParametresDelegationOidc>(TGUID{}, std::string(), TGUID{}, nullptr)));
    default: return IPtr<IInterface>(static_cast<IReconnaissancePremiereConnexion*>(Creer<TReconnaissancePremiereConnexion>()));
  }
}

IFormatter* Formateur(TBinaryFormatter& AFormateur) { return static_cast<TCustomFormateur&>(AFormateur).CommeFormatter(); }

TBytes EnBinaire(IInterface* AObjet)
{
  TMemoryStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  TFSTout::Serialiser(FormatSerialisation<TFSTout>(), AObjet, Formateur(LFormateur));
  return LFlux.Octets();
}

void DepuisBinaire(IInterface* AObjet, const uint8_t* AOctets, size_t ATaille)
{
  TMemoryStream LFlux;
  LFlux.WriteBuffer(AOctets, static_cast<int64_t>(ATaille));
  LFlux.SetPosition(0);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  TFSTout::Deserialiser(FormatSerialisation<TFSTout>(), AObjet, Formateur(LFormateur));
}

// The element as the object writes it, complete; the record writes its children alone.
std::string EnXml(IInterface* AObjet, const TypeParamAuthCas* ARecord)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("Delegation");
  IPtr<IParametresDelegationAuthentification> LDelegation;
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance;
  if (ARecord)
    ARecord->SerialiserDansXml(LDocument.Racine());
  else if (Supports(AObjet, LDelegation))
    LDelegation->EcrireXML(LDocument.Racine(), true);
  else if (Supports(AObjet, LReconnaissance))
    LReconnaissance->EcrireXML(LDocument.Racine());
  return SerialiserNoeud(LDocument.Racine());
}

// False when the element holds what the object refuses (an identifier that is no GUID).
bool LireXml(IInterface* AObjet, TypeParamAuthCas* ARecord, xmlNode* AElement, int32_t AVersion)
{
  IPtr<IParametresDelegationAuthentification> LDelegation;
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance;
  try {
    if (ARecord)
      ARecord->DeserialiserDepuisXml(AElement, nullptr);
    else if (Supports(AObjet, LDelegation))
      (void)LDelegation->LireXML(AElement, AVersion);
    else if (Supports(AObjet, LReconnaissance))
      LReconnaissance->LireXML(AElement);
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

void EssayerXml(TypeCible ACible, int32_t AVersion, const uint8_t* AOctets, size_t ATaille)
{
  TResultatLecture<TDocumentXml> LLu = EssayerLireXml(AOctets, ATaille);
  if (!LLu || !LLu.Valeur().Racine())
    return;
  IPtr<IInterface> LObjet = Nouvel(ACible);
  TypeParamAuthCas LRecord;
  TypeParamAuthCas* LAvecRecord = ACible == cRecord ? &LRecord : nullptr;
  if (!LireXml(LObjet.get(), LAvecRecord, LLu.Valeur().Racine(), AVersion))
    return;
  // An empty error set is written as an empty list, which the documents read as "unchanged":
  // it cannot come back empty, by the form itself.
  IPtr<IParametresDelegationAuthentificationCAS> LCas;
  if ((LAvecRecord && LRecord.ErreursAEnvoyer.EstVide()) || (Supports(LObjet, LCas) && LCas->GetParamAuthCas().ErreursAEnvoyer.EstVide()))
    return;
  std::string LEcrit = EnXml(LObjet.get(), LAvecRecord);
  // Written in the current form: read back as a document of the current version.
  TDocumentXml LRelu = LireXmlTexte(LEcrit);
  IPtr<IInterface> LCopie = Nouvel(ACible);
  TypeParamAuthCas LRecordCopie;
  TypeParamAuthCas* LAvecRecordCopie = ACible == cRecord ? &LRecordCopie : nullptr;
  if (!LireXml(LCopie.get(), LAvecRecordCopie, LRelu.Racine(), 3) || EnXml(LCopie.get(), LAvecRecordCopie) != LEcrit)
    std::abort();
}

void EssayerBinaire(TypeCible ACible, const uint8_t* AOctets, size_t ATaille)
{
  if (ACible == cRecord)
    ACible = cCas;
  IPtr<IInterface> LObjet = Nouvel(ACible);
  try {
    DepuisBinaire(LObjet.get(), AOctets, ATaille);
  } catch (const Exception&) {
    return;
  }
  IPtr<IParametresDelegationAuthentificationCAS> LCas;
  if (Supports(LObjet, LCas) && LCas->GetParamAuthCas().ErreursAEnvoyer.EstVide())
    return;  // as in the element: an empty list reads as "unchanged"
  TBytes LEcrit = EnBinaire(LObjet.get());
  IPtr<IInterface> LCopie = Nouvel(ACible);
  DepuisBinaire(LCopie.get(), LEcrit.data(), LEcrit.size());
  if (EnBinaire(LCopie.get()) != LEcrit)
    std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
  if (ATaille < 1)
    return 0;
  auto LCible = static_cast<TypeCible>(AData[0] & 0x20 ? cOidc : AData[0] & 3);
  bool LBinaire = AData[0] & 4;
  int32_t LVersion = 1 + ((AData[0] >> 3) & 3);
  if (LBinaire)
    EssayerBinaire(LCible, AData + 1, ATaille - 1);
  else
    EssayerXml(LCible, LVersion, AData + 1, ATaille - 1);
  return 0;
}

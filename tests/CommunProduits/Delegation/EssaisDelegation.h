/*
 * Shared helpers for the delegation tests. The two factories build delegations with fixed ids;
 * EnXml and EnBinaire turn an object into text or bytes, and DepuisBinaire loads bytes into an
 * object the caller already has. Hex and DepuisHex let a test keep the binary form as readable
 * text, and TElement does the parsing for the XML side. The last three classes stand in for the
 * cache service, the special folders and the source of secondary addresses, so that a test can see
 * which calls were made and control what comes back.
 */
#pragma once
// The two forms of a delegation's settings as the tests compare them: the XML element as text
// and the binary form as bytes.

#include <map>
#include <string>

#include "CommunProduits/Delegation/ParametresDelegationEduConnect.h"
#include "CommunProduits/Parametres/DossiersParticuliers.h"
#include "CommunProduits/Parametres/GestionnaireMiseAjourFichiers.h"
#include "CommunProduits/Delegation/AlimentationMetadata.h"
#include "CommunProduits/Parametres/XMLUtils.h"
#include "CommunProduits/Serialisation/BinaryFormatter.h"

namespace EssaisDelegation
{
// Both factories below use this id and this source, so two delegations made by them share the same
// identity whatever their names.
inline const TGUID IdA = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
inline const TGUID SourceA = TGUID::Depuis("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");

// The element the caller makes, written by the delegation, as one line of text.
inline std::string EnXml(IParametresDelegationAuthentification* ADelegation, bool AComplet)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("Delegation");
  ADelegation->EcrireXML(LDocument.Racine(), AComplet);
  return SerialiserNoeud(LDocument.Racine());
}

inline std::string EnXml(IReconnaissancePremiereConnexion* AReconnaissance)
{
  TDocumentXml LDocument = TXMLUtils::NouveauDocumentAvecRacine("Delegation");
  AReconnaissance->EcrireXML(LDocument.Racine());
  return SerialiserNoeud(LDocument.Racine());
}

inline TBytes EnBinaire(IInterface* AObjet)
{
  // The formatter writes into LFlux through its address, so the stream is declared first and
  // outlives it.
  TMemoryStream LFlux;
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  TFSTout::Serialiser(FormatSerialisation<TFSTout>(), AObjet, static_cast<TCustomFormateur&>(LFormateur).CommeFormatter());
  return LFlux.Octets();
}

// The object must exist already and be of the class that was written, since this reads into AObjet
// and creates nothing.
inline void DepuisBinaire(IInterface* AObjet, const TBytes& AOctets)
{
  TMemoryStream LFlux;
  LFlux.WriteBuffer(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  // Writing leaves the position after the last byte; without the return to 0 the formatter would
  // find nothing to read.
  LFlux.SetPosition(0);
  TBinaryFormatter LFormateur(&TEncoding::UTF8(), &LFlux, false);
  TFSTout::Deserialiser(FormatSerialisation<TFSTout>(), AObjet, static_cast<TCustomFormateur&>(LFormateur).CommeFormatter());
}

inline std::string Hex(const TBytes& AOctets)
{
  static const char* Chiffres = "0123456789ABCDEF";
  std::string LTexte;
  for (uint8_t o : AOctets) {
    // The high half comes first: 0xAF gives 10, written "A", then 15, written "F".
    LTexte += Chiffres[o >> 4];
    LTexte += Chiffres[o & 15];
  }
  return LTexte;
}

inline TBytes DepuisHex(const std::string& ATexte)
{
  TBytes LOctets;
  // Takes the uppercase digits that Hex writes: "A" is 65 - 65 + 10 = 10. Lowercase letters fall
  // outside the range this formula covers.
  auto Chiffre = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
  // Comparing i + 1 with the size avoids a subtraction that would wrap on an empty text. A last
  // digit without its pair is dropped: "ABC" gives the single byte AB.
  for (size_t i = 0; i + 1 < ATexte.size(); i += 2)
    LOctets.push_back(static_cast<uint8_t>(Chiffre(ATexte[i]) * 16 + Chiffre(ATexte[i + 1])));
  return LOctets;
}

// A document of the text and its root element.
struct TElement
{
  // Declared before Racine because members are initialised in this order and Racine is taken from
  // the document. The node belongs to the document's tree, so it is valid only while this object
  // lives.
  TDocumentXml Document;
  xmlNode* Racine;
  explicit TElement(const std::string& ATexte) : Document(LireXmlTexte(ATexte)), Racine(Document.Racine()) {}
};

// The accessor to the login mode spaces is a null pointer, so these delegations suit tests that do
// not need it.
inline IPtr<IParametresDelegationAuthentificationCAS> NouveauCas(const std::string& ANom = "CAS lycée")
{
  return IPtr<IParametresDelegationAuthentificationCAS>(static_cast<IParametresDelegationAuthentificationCAS*>(
    Creer<TParametresDelegationCas>(IdA, ANom, SourceA, IPtr<IAccesseurEspacesModesDeLogin>())));
}

inline IPtr<IParametresDelegationAuthentificationEduConnect> NouvelEduConnect(const std::string& ANom = "EduConnect",
                                                                              TypeEnvironnementDeploiement AEnvironnement = ED_Production)
{
  return IPtr<IParametresDelegationAuthentificationEduConnect>(static_cast<IParametresDelegationAuthentificationEduConnect*>(
    Creer<TParametresDelegationEduConnect>(IdA, ANom, SourceA, IPtr<IAccesseurEspacesModesDeLogin>(), true, AEnvironnement)));
}
// The cache service as the delegation drives it: the calls in order (an entry named in Noms is
// named before its calls), a path to hand back (by entry in Chemins, else Chemin).
class TCacheEssai : public TObjetInterfacable, public IGestionnaireMiseAjourFichiers
{
  VN_CLASSE(TCacheEssai, TObjetInterfacable, IGestionnaireMiseAjourFichiers)
public:
  // The two numbers and the two flags are not recorded, so a test on Appels cannot see them
  // change. With the entry named "cas", the text reads "cas: AjouterEntree f.xml /cache/".
  void AjouterEntree(const TGUID& AId, const std::string& ANomFichier, const std::string& ADossier, uint32_t, uint32_t, bool, bool) override
  {
    Appels.push_back(Entree(AId) + "AjouterEntree " + ANomFichier + " " + ADossier);
  }
  void SetUrlSource(const TGUID& AId, const std::string& AUrl) override { Appels.push_back(Entree(AId) + "SetUrlSource " + AUrl); }
  void SetUrlsSources(const TGUID& AId, const std::vector<std::string>& AUrls) override
  {
    // Only the first address is kept in the text, and an empty list leaves the bare method name.
    Appels.push_back(Entree(AId) + "SetUrlsSources" + std::string(AUrls.empty() ? "" : " " + AUrls[0]));
  }
  std::string CheminFichier(const TGUID& AId) override
  {
    // A path set for this very id wins, even an empty one; the common Chemin serves the other ids.
    // The call is not added to Appels.
    auto LChemin = Chemins.find(AId);
    return LChemin == Chemins.end() ? Chemin : LChemin->second;
  }
  void MettreAJourMaintenant(const TGUID& AId) override { Appels.push_back(Entree(AId) + "MettreAJourMaintenant"); }
  // One subscriber is held at a time: a second call replaces the first, and Desabonner clears the
  // field without looking at its argument.
  void Abonner(const IPtr<INotifMiseAJourFichier>& AAbonne) override { Abonne = AAbonne; }
  void Desabonner(const IPtr<INotifMiseAJourFichier>&) override { Abonne = nullptr; }
  void SupprimerEntree(const TGUID& AId) override { Appels.push_back(Entree(AId) + "SupprimerEntree"); }

  std::vector<std::string> Appels;
  std::string Chemin;
  std::map<TGUID, std::string> Chemins;
  std::map<TGUID, std::string> Noms;
  IPtr<INotifMiseAJourFichier> Abonne;

private:
  std::string Entree(const TGUID& AId) const
  {
    // An id without a name adds no prefix, so a test with a single entry can compare the bare
    // calls.
    auto LNom = Noms.find(AId);
    return LNom == Noms.end() ? std::string() : LNom->second + ": ";
  }
};

// Gives the same folder for every question, whatever the arguments, so expected paths do not
// depend on the machine. Setting the application folder is answered with false and changes
// nothing.
class TDossierEssai : public TObjetInterfacable, public IDossierSpecial
{
  VN_CLASSE(TDossierEssai, TObjetInterfacable, IDossierSpecial)
public:
  std::string Dossier(TypeBaseDossierSpecial, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial, const std::string&) override
  {
    return "/cache/";
  }
  std::string DossierPourApplication(const std::string&, TypeBaseDossierSpecial, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial,
                                     const std::string&) override
  {
    return "/cache/";
  }
  std::string DossierContexteExecution(const IPtr<IContexteExecution>&) override { return "/cache/"; }
  std::string GetDossierApplication() override { return "/cache/"; }
  bool SetDossierApplication(const std::string&) override { return false; }
};

// Hands back the list given at construction, unchanged at each call.
class TSecondairesEssai : public TObjetInterfacable, public IFournisseurUrlSecondaires
{
  VN_CLASSE(TSecondairesEssai, TObjetInterfacable, IFournisseurUrlSecondaires)
public:
  explicit TSecondairesEssai(std::vector<std::string> AUrls) : FUrls(std::move(AUrls)) {}
  std::vector<std::string> GetUrlSecondaires() override { return FUrls; }

private:
  std::vector<std::string> FUrls;
};

}  // namespace EssaisDelegation

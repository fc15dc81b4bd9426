/*
 * Checks what delegation objects share whatever their protocol, mostly through EduConnect ones:
 * the XML element, the binary form, comparison, decorations and removal. Objects are built by
 * helpers, put through a write, a read or a setter, then compared with literal text or queried
 * through getters. The tables of XML cases use a new delegation per row, while the entity id,
 * binary and decoration tests carry one object through successive steps, so the order of their
 * lines matters. The XML reading cases depend on the version passed to LireXML, since versions 2
 * and 3 give the Id attribute different meanings.
 */
#include <gtest/gtest.h>

#include "EssaisDelegation.h"
#include "Plateforme/Systeme/Exception.h"

using namespace EssaisDelegation;

namespace
{
// The shared fields alone: an EduConnect delegation that is no pilot and declares no address
// writes nothing of its own.
IPtr<IParametresDelegationAuthentificationEduConnect> Delegation(bool AActif, const char* AEntityId, TypeModesDeLogin AModes)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect("Académie");
  LDelegation->SetActif(AActif);
  if (AEntityId) {
    // The non-empty call has to come first: it stores the id, and the empty one then only switches
    // it off. For "urn:idp" the complete form still writes the text, with Actif="false". A null
    // AEntityId skips both calls.
    LDelegation->SetEntityIdForce(AEntityId);
    LDelegation->SetEntityIdForce("");  // stored, no longer in use
  }
  LDelegation->SetModesDeLogin(AModes);
  return LDelegation;
}
struct IDecorationEssai : IDecorationParametresDelegationAuthentification
{
  // Decorations are filed by IID and a second one under a known IID does not replace the first, so
  // this type needs an IID of its own to sit beside the entity id decoration.
  VN_IID(IDecorationEssai, "{6B0F3E2A-9C14-4D57-8E21-3A7C5B9D1F04}");
};

// A decoration that keeps one attribute of the delegation's element.
class TDecorationEssai : public TDecorateurParametresDelegationAuthentification, public IDecorationEssai
{
  VN_CLASSE(TDecorationEssai, TDecorateurParametresDelegationAuthentification, IDecorationEssai)
public:
  // Writes on the delegation's own element, not on a child, so the attribute name must differ from
  // those the delegation writes there, such as Id or Nom.
  void EcrireXML(xmlNode* AElement) override { TXMLUtils::AffecterAttribut(AElement, "Deco", Valeur); }
  void LireXML(xmlNode* AElement) override { Valeur = TXMLUtils::ValeurAttribut(AElement, "Deco"); }
  int32_t Reserve() override { return 0; }
  // Public so that a test can set it before a write and empty it before a read, which proves that
  // the value came back from the XML.
  std::string Valeur;
};
}  // namespace

TEST(ParametresDelegationAuthentification, ElementEcritSelonLaForme)
{
  struct TCas
  {
    const char* Nom;
    bool Actif;
    const char* EntityId;
    TypeModesDeLogin Modes;
    // False stops at the attributes of the element; true adds the children, here the source
    // identifier and the entity id.
    bool Complet;
    const char* Attendu;
  };
  // The texts are compared whole, so attribute order counts. Actif is written only when true and
  // Modes only when the set is not empty, which is why the first row has neither. The modes are
  // written as names separated by one space.
  const TCas LCas[] = {
    {"inactif, forme courte",
     false,
     nullptr,
     {},
     false,
     "<Delegation Protocole=\"daEduConnect\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"Académie\"/>"},
    {"actif avec deux modes",
     true,
     nullptr,
     {ML_ModeAdministratif, ML_VieScolaire},
     false,
     "<Delegation Protocole=\"daEduConnect\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"Académie\" Actif=\"true\" "
     "Modes=\"ML_ModeAdministratif ML_VieScolaire\"/>"},
    {"complète, entity id stocké mais inactif",
     false,
     "urn:idp",
     {},
     true,
     "<Delegation Protocole=\"daEduConnect\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"Académie\">"
     "<IdSourceIdentifiant>{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}</IdSourceIdentifiant>"
     "<EntityIdForce Actif=\"false\">urn:idp</EntityIdForce></Delegation>"},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    // The temporary returned by Delegation lives until the end of the full expression, so the raw
    // pointer stays valid while EnXml uses it.
    EXPECT_EQ(EnXml(Delegation(C.Actif, C.EntityId, C.Modes).get(), C.Complet), C.Attendu);
  }
}

TEST(ParametresDelegationAuthentification, LectureDeLElementSelonLaVersion)
{
  const std::string LId = "{00112233-4455-6677-8899-AABBCCDDEEFF}";
  struct TCas
  {
    const char* Nom;
    std::string Xml;
    int32_t Version;
    // Each row checks only the fields it is about. The lambdas capture nothing and receive the
    // delegation after the read.
    std::function<void(IParametresDelegationAuthentification*)> Verifier;
  };
  const TCas LCas[] = {
    {"version 3 sans Actif : inactive",
     "<D Protocole=\"daEduConnect\" Id=\"" + LId +
       "\" Nom=\"A\"><IdSourceIdentifiant>{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}</IdSourceIdentifiant></D>",
     3,
     [](IParametresDelegationAuthentification* D) {
       // In version 3 a missing Actif means inactive, the source comes from the child element and
       // the Id attribute is the delegation's own identifier.
       EXPECT_FALSE(D->GetActif());
       EXPECT_EQ(D->GetIdSourceIdentifiant(), SourceA);
       EXPECT_EQ(D->GetId(), IdA);
     }},
    {"version 3 active", "<D Protocole=\"daEduConnect\" Id=\"" + LId + "\" Nom=\"A\" Actif=\"true\"/>", 3,
     [](IParametresDelegationAuthentification* D) { EXPECT_TRUE(D->GetActif()); }},
    {"version 2 : l'Id devient la source, l'identifiant vient du nom", "<D Protocole=\"daedUCONNECT\" Id=\"" + LId + "\" Nom=\"Lycée\"/>",
     2,
     [](IParametresDelegationAuthentification* D) {
       // The same Id text that gave GetId in version 3 ends up as the source here, and the
       // delegation's identifier is computed from "Lycée". The protocol of this row,
       // "daedUCONNECT", also shows that its case is ignored.
       EXPECT_EQ(D->GetIdSourceIdentifiant(), IdA);
       EXPECT_EQ(D->GetId(), IdentifiantDepuisNom("Lycée"));
       EXPECT_NE(D->GetId(), IdA);
     }},
    {"protocole inconnu : rien d'autre n'est lu", "<D Protocole=\"daKerberos\" Id=\"pas un guid\" Nom=\"A\" Actif=\"true\"/>", 3,
     [](IParametresDelegationAuthentification* D) {
       // Reading stops at the protocol: the name stays "Ancien", given at construction, and the Id
       // "pas un guid" raises nothing although it would with a known protocol.
       EXPECT_EQ(D->GetProtocole(), daAucune);
       EXPECT_EQ(D->GetNom(), "Ancien");
       EXPECT_FALSE(D->GetActif());
     }},
    {"modes sans égard à la casse, mot inconnu sauté",
     "<D Protocole=\"daEduConnect\" Id=\"" + LId + "\" Nom=\"A\" Modes=\"ML_VieScolaire ml_modeenseignant Directeur\"/>", 3,
     [](IParametresDelegationAuthentification* D) {
       // "ml_modeenseignant" is recognised despite its case and "Directeur" is dropped without an
       // error. The result is compared as a set, so the order of the words in the attribute does
       // not matter.
       EXPECT_EQ(D->GetModesDeLogin(), (TypeModesDeLogin{ML_ModeEnseignant, ML_VieScolaire}));
     }},
    {"entity id : actif quand non vide sans attribut",
     "<D Protocole=\"daEduConnect\" Id=\"" + LId + "\" Nom=\"A\"><EntityIdForce>urn:x</EntityIdForce></D>", 3,
     [](IParametresDelegationAuthentification* D) { EXPECT_EQ(D->GetEntityIdForce(), "urn:x"); }},
    {"entity id : attribut Actif à false",
     "<D Protocole=\"daEduConnect\" Id=\"" + LId + "\" Nom=\"A\"><EntityIdForce Actif=\"false\">urn:x</EntityIdForce></D>", 3,
     [](IParametresDelegationAuthentification* D) { EXPECT_EQ(D->GetEntityIdForce(), ""); }},
    {"sans accesseur d'espaces, Espaces est ignoré", "<D Protocole=\"daEduConnect\" Id=\"" + LId + "\" Nom=\"A\" Espaces=\"Lycée\"/>", 3,
     [](IParametresDelegationAuthentification* D) { EXPECT_EQ(D->GetEspaces(), TypeOrdinauxEspaces{}); }},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect("Ancien");
    TElement LElement(C.Xml);
    // The answer is false in every row, the unknown protocol included, so it cannot be used to
    // tell whether the element was understood.
    EXPECT_FALSE(LDelegation->LireXML(LElement.Racine, C.Version));
    C.Verifier(LDelegation.get());
  }
}

TEST(ParametresDelegationAuthentification, DeuxElementsDuMemeNomEnVersion2OntLeMemeIdentifiant)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LA = NouvelEduConnect(), LB = NouvelEduConnect();
  TElement LPremier("<D Protocole=\"daEduConnect\" Id=\"{00112233-4455-6677-8899-AABBCCDDEEFF}\" Nom=\"Collège\"/>");
  TElement LSecond("<D Protocole=\"daEduConnect\" Id=\"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\" Nom=\"Collège\"/>");
  EXPECT_FALSE(LA->LireXML(LPremier.Racine, 2));
  EXPECT_FALSE(LB->LireXML(LSecond.Racine, 2));
  // With the identifier computed from the name alone, two version 2 elements called "Collège"
  // collide, and only their sources, taken from the two Id attributes, tell them apart.
  EXPECT_EQ(LA->GetId(), LB->GetId());
  EXPECT_NE(LA->GetIdSourceIdentifiant(), LB->GetIdSourceIdentifiant());
  // The digest's bytes in memory order: MD5("abc") = 900150983cd24fb0d6963f7d28e17f72.
  EXPECT_EQ(IdentifiantDepuisNom("abc").Texte(), "{98500190-D23C-B04F-D696-3F7D28E17F72}");
}

TEST(ParametresDelegationAuthentification, IdQuiNEstPasUnGuidLeveLErreurDeConversion)
{
  // An empty text, a text of another shape, and a GUID whose last group has 11 digits instead of
  // 12.
  for (const char* LId : {"", "pas un guid", "{00112233-4455-6677-8899-AABBCCDDEEF}"}) {
    SCOPED_TRACE(LId);
    IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect();
    TElement LElement(std::string("<D Protocole=\"daEduConnect\" Id=\"") + LId + "\" Nom=\"A\"/>");
    EXPECT_THROW((void)LDelegation->LireXML(LElement.Racine, 3), EConvertError);
  }
}

TEST(ParametresDelegationAuthentification, EntityIdForceGardeLaPremiereValeur)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect();
  struct TEtape
  {
    const char* Valeur;
    bool Actif;
    const char* Lu;
  };
  // The steps run on one delegation. "urn:A" is stored; "urn:B" leaves it in place; the empty
  // value switches it off; "urn:C" switches it on again and "urn:A" comes back.
  const TEtape LEtapes[] = {{"urn:A", true, "urn:A"}, {"urn:B", true, "urn:A"}, {"", false, ""}, {"urn:C", true, "urn:A"}};
  for (const TEtape& E : LEtapes) {
    SCOPED_TRACE(E.Valeur);
    // The result tells whether the id is in use, not whether the value was stored: "urn:B" answers
    // true and is not kept.
    EXPECT_EQ(LDelegation->SetEntityIdForce(E.Valeur), E.Actif);
    EXPECT_EQ(LDelegation->GetEntityIdForce(), E.Lu);
  }
}

TEST(ParametresDelegationAuthentification, FormeBinaireDesChampsCommuns)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect("Éc");
  EXPECT_TRUE(LDelegation->SetEntityIdForce("e"));
  LDelegation->SetActif(true);
  LDelegation->SetModesDeLogin({ML_VieScolaire});
  // Protocol 3, Id, "Éc", source, "e", then EduConnect's environment byte; neither the active
  // flag nor the modes travel.
  const std::string LAttendu = "03000000"
                               "33221100554477668899AABBCCDDEEFF"
                               "03000000C38963"
                               "3C2D1E0F5A4B78698796A5B4C3D2E1F0"
                               "0100000065"
                               "00";
  // Integers are little-endian and a string is its length in bytes followed by UTF-8, so "Éc"
  // gives 03000000 then C38963. The first three groups of a GUID are byte-swapped:
  // 00112233-4455-6677 becomes 33221100 5544 7766.
  EXPECT_EQ(Hex(EnBinaire(LDelegation.get())), LAttendu);

  IPtr<IParametresDelegationAuthentificationEduConnect> LRelue = NouvelEduConnect("");
  DepuisBinaire(LRelue.get(), DepuisHex(LAttendu));
  EXPECT_EQ(LRelue->GetNom(), "Éc");
  EXPECT_EQ(LRelue->GetId(), IdA);
  EXPECT_EQ(LRelue->GetIdSourceIdentifiant(), SourceA);
  EXPECT_EQ(LRelue->GetEntityIdForce(), "e");
  EXPECT_FALSE(LRelue->GetActif());

  // A stored id no longer in use travels empty.
  EXPECT_FALSE(LDelegation->SetEntityIdForce(""));
  // Skips protocol (4), Id (16), name (4 for its length and 3 bytes) and source (16): 43 bytes, or
  // 86 hex digits. The next 8 digits are the length of the entity id.
  EXPECT_EQ(Hex(EnBinaire(LDelegation.get())).substr(2 * (4 + 16 + 7 + 16), 8), "00000000");
}

TEST(ParametresDelegationAuthentification, ComparaisonEntreProtocoles)
{
  IPtr<IParametresDelegationAuthentificationCAS> LCas = NouveauCas();
  IPtr<IParametresDelegationAuthentificationEduConnect> LEdu = NouvelEduConnect();
  // Caught by hand rather than with EXPECT_THROW because the message, which names both protocols,
  // is checked too.
  try {
    (void)LCas->EstIdentique(LEdu.get());
    FAIL() << "pas d'exception";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message, "Protocole incorrect :daCAS <> daEduConnect");
  }
  // Unlike EstIdentique, this comparison accepts another protocol and simply answers false.
  EXPECT_FALSE(LCas->EstMemeServeur(LEdu.get()));
  EXPECT_TRUE(LEdu->EstIdentique(NouvelEduConnect("autre").get()));
  EXPECT_TRUE(LEdu->EstMemeServeur(NouvelEduConnect("autre").get()));
}

TEST(ParametresDelegationAuthentification, DecorationsEtSuppression)
{
  IPtr<IParametresDelegationAuthentificationEduConnect> LDelegation = NouvelEduConnect();
  IPtr<IDecorationParametresAvecEntityId> LDecoration(Creer<TDecorationParametresAvecEntityId>("urn:sp"));
  LDelegation->AjouterDecoration(IDecorationParametresAvecEntityId::IID, IPtr<IInterface>(LDecoration.get()));
  // A second one under the same IID does not replace the first.
  IPtr<IDecorationParametresAvecEntityId> LAutre(Creer<TDecorationParametresAvecEntityId>("urn:autre"));
  LDelegation->AjouterDecoration(IDecorationParametresAvecEntityId::IID, IPtr<IInterface>(LAutre.get()));
  IPtr<IDecorationParametresAvecEntityId> LTrouvee;
  // Supports is asked of the delegation itself, which answers for its decorations. The assertion
  // stops the test before an empty pointer is used.
  ASSERT_TRUE(Supports(LDelegation, LTrouvee));
  EXPECT_EQ(LTrouvee->GetEntityId(), "urn:sp");
  // Decorations of this kind write nothing into the element.
  EXPECT_EQ(EnXml(LDelegation.get(), false), EnXml(NouvelEduConnect().get(), false));

  // One that writes: in the complete form only, and read back in the order of addition.
  IPtr<TDecorationEssai> LEcrivante(Creer<TDecorationEssai>());
  LEcrivante->Valeur = "v";
  // The cast picks the interface that matches the IID before it is turned into an IInterface.
  LDelegation->AjouterDecoration(IDecorationEssai::IID, IPtr<IInterface>(static_cast<IDecorationEssai*>(LEcrivante.get())));
  EXPECT_EQ(EnXml(LDelegation.get(), false).find("Deco"), std::string::npos);
  std::string LComplet = EnXml(LDelegation.get(), true);
  EXPECT_NE(LComplet.find("Deco=\"v\""), std::string::npos) << LComplet;
  LEcrivante->Valeur.clear();
  TElement LElement(LComplet);
  // The delegation read here still holds LEcrivante, so the attribute lands in the very object
  // emptied above.
  EXPECT_FALSE(LDelegation->LireXML(LElement.Racine, 3));
  EXPECT_EQ(LEcrivante->Valeur, "v");

  EXPECT_FALSE(LDelegation->EstSupprime());
  // Only marks the delegation: the object can still be queried afterwards.
  LDelegation->Supprimer();
  EXPECT_TRUE(LDelegation->EstSupprime());
}

TEST(FabriqueDelegationAuthentification, AucuneTableRemplieDonneNil)
{
  // Nothing has registered a class with the factory in this test, and it answers with an empty
  // pointer for each protocol instead of throwing.
  for (TypeDelegationAuthentification P : {daAucune, daCAS, daWsFed, daEduConnect, daSAML, daOidc}) {
    SCOPED_TRACE(P);
    EXPECT_FALSE(TFabriqueDelegationAuthentification::InstancierParametres(P, IdA, "X", SourceA));
  }
  EXPECT_FALSE(NouvelEduConnect()->GetParametresCas());
}

/*
 * Exercises the first-connection recognition settings through their XML text, their binary form,
 * their comparison and the map from category value to user profiles. Each test starts from newly
 * created objects, so the defaults spelled out in the XML constant are the base that later
 * expectations count on. Reading is checked by loading a text or bytes into a second object and
 * comparing it with the first by EstIdentique. Setters and readers treat missing or empty values
 * differently, and the tests pin both behaviours.
 */
#include <gtest/gtest.h>

#include "EssaisDelegation.h"

using namespace EssaisDelegation;

namespace
{
// Gives an object holding the default settings. The returned pointer owns it, so a temporary such
// as Nouvelle()->EstIdentique(...) lives until the end of its expression.
IPtr<IReconnaissancePremiereConnexion> Nouvelle()
{
  return IPtr<IReconnaissancePremiereConnexion>(Creer<TReconnaissancePremiereConnexion>());
}

// Compared character for character with the written XML, so element order, element spelling and
// the empty filter elements are part of the format. The filters hold seven distinct values,
// National_1 to National_7, which the profile map test counts.
const char* const XmlParDefaut =
  "<Delegation><ModePremiereConnexion>RefuserAcces</ModePremiereConnexion>"
  "<NomAttributLogin>login</NomAttributLogin><NomAttributCategories>categories</NomAttributCategories>"
  "<NomAttributNom>nom</NomAttributNom><NomAttributPrenom>prenom</NomAttributPrenom>"
  "<NomAttributDateNaissance>dateNaissance</NomAttributDateNaissance><NomAttributCodePostal>codePostal</NomAttributCodePostal>"
  "<NomAttributIdProduit>idBrevane</NomAttributIdProduit>"
  "<FiltresInconnu/><FiltresProfesseurs><Valeur>National_3</Valeur></FiltresProfesseurs>"
  "<FiltresEleves><Valeur>National_1</Valeur></FiltresEleves><FiltresParents><Valeur>National_2</Valeur></FiltresParents>"
  "<FiltresMaitresDeStage/><FiltresInspecteurs><Valeur>National_7</Valeur></FiltresInspecteurs>"
  "<FiltresPersonnelsAdministratifs><Valeur>National_4</Valeur><Valeur>National_5</Valeur><Valeur>National_6</Valeur>"
  "</FiltresPersonnelsAdministratifs><FiltresPersonnelsTechinques/>"
  "<IdentifiantIntegrateur>Aucun</IdentifiantIntegrateur></Delegation>";
}  // namespace

TEST(ReconnaissancePremiereConnexion, FormeXmlParDefautEtRelecture)
{
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance = Nouvelle();
  EXPECT_EQ(EnXml(LReconnaissance.get()), XmlParDefaut);
  IPtr<IReconnaissancePremiereConnexion> LRelue = Nouvelle();
  // The second object is first moved away from the defaults. Without this, a LireXML that did
  // nothing would still pass the comparison below.
  LRelue->SetModePremiereConnexion(mpcDoubleAuth);
  LRelue->SetFiltresCategories({});
  TElement LElement(XmlParDefaut);
  LRelue->LireXML(LElement.Racine);
  EXPECT_TRUE(LRelue->EstIdentique(LReconnaissance.get()));
}

TEST(ReconnaissancePremiereConnexion, LectureDesTextesInconnusOuManquants)
{
  struct TCas
  {
    const char* Nom;
    const char* Xml;
    TypeModePremiereConnexion Mode;
    TypeDestExportIdpIdProduit Integrateur;
    const char* Login;
  };
  // A missing mode reads as mpcChercherParIdentite, not as the RefuserAcces of a new object, while
  // a missing login name reads as "login". An element that is present but empty gives an empty
  // name instead. Texts are matched with their case: "kosmos" gives DEIP_Aucun and "refuseracces"
  // is taken for an unknown mode.
  const TCas LCas[] = {
    {"élément vide : ni le mode de création ni ses filtres", "<D/>", mpcChercherParIdentite, DEIP_Aucun, "login"},
    {"Kosmos en minuscules",
     "<D><ModePremiereConnexion>DoubleAuth</ModePremiereConnexion><IdentifiantIntegrateur>kosmos</IdentifiantIntegrateur></D>",
     mpcDoubleAuth, DEIP_Aucun, "login"},
    {"Kosmos", "<D><IdentifiantIntegrateur>Kosmos</IdentifiantIntegrateur><NomAttributLogin>uid</NomAttributLogin></D>",
     mpcChercherParIdentite, DEIP_Kosmos, "uid"},
    {"mode écrit autrement", "<D><ModePremiereConnexion>refuseracces</ModePremiereConnexion><NomAttributLogin/></D>",
     mpcChercherParIdentite, DEIP_Aucun, ""},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IReconnaissancePremiereConnexion> LReconnaissance = Nouvelle();
    TElement LElement(C.Xml);
    LReconnaissance->LireXML(LElement.Racine);
    EXPECT_EQ(LReconnaissance->GetModePremiereConnexion(), C.Mode);
    EXPECT_EQ(LReconnaissance->GetIdentifiantIntegrateur(), C.Integrateur);
    EXPECT_EQ(LReconnaissance->GetNomsAttributs()[auLogin], C.Login);
    // A new object has National_3 here. No row carries a filter element, so reading must have
    // emptied the list rather than kept the old one.
    EXPECT_TRUE(LReconnaissance->GetFiltresCategories()[puProfesseurs].Valeurs.empty());
  }
}

TEST(ReconnaissancePremiereConnexion, ComparaisonDesFiltres)
{
  struct TCas
  {
    const char* Nom;
    std::vector<std::string> Autres;
    bool Identiques;
  };
  // The values of a filter compare as a collection without order. The last row has three values
  // like the default, so comparing lengths alone would not be enough.
  const TCas LCas[] = {
    {"même ordre", {"National_4", "National_5", "National_6"}, true},
    {"autre ordre", {"National_6", "National_4", "National_5"}, true},
    {"une valeur de moins", {"National_4", "National_5"}, false},
    {"une valeur de plus", {"National_4", "National_5", "National_6", "National_8"}, false},
    {"même longueur, autre valeur", {"National_4", "National_5", "National_9"}, false},
  };
  for (const TCas& C : LCas) {
    SCOPED_TRACE(C.Nom);
    IPtr<IReconnaissancePremiereConnexion> LAutre = Nouvelle();
    TypeFiltresCategories LFiltres = LAutre->GetFiltresCategories();
    LFiltres[puPersonnelsAdministratifs].Valeurs = C.Autres;
    LAutre->SetFiltresCategories(LFiltres);
    // The left side keeps the default National_4, National_5 and National_6. The shorter and
    // longer lists therefore check that a difference is seen whichever side has the additional
    // value.
    EXPECT_EQ(Nouvelle()->EstIdentique(LAutre.get()), C.Identiques);
  }
  IPtr<IReconnaissancePremiereConnexion> LAutreNom = Nouvelle();
  TypeNomsAttributs LNoms = LAutreNom->GetNomsAttributs();
  // One changed attribute name, with the filters left alone, is enough to make two objects differ.
  LNoms[auNom] = "sn";
  LAutreNom->SetNomsAttributs(LNoms);
  EXPECT_FALSE(Nouvelle()->EstIdentique(LAutreNom.get()));
}

TEST(ReconnaissancePremiereConnexion, NomsVidesEtProfilsParCategorie)
{
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance = Nouvelle();
  // Six of the seven names stay empty here. The setter replaces an empty name by its default,
  // which is why auIdProduit comes back as "idBrevane"; the binary reading further down keeps
  // empty names empty.
  TypeNomsAttributs LNoms;
  LNoms[auPrenom] = "givenName";
  LReconnaissance->SetNomsAttributs(LNoms);
  EXPECT_EQ(LReconnaissance->GetNomsAttributs()[auPrenom], "givenName");
  EXPECT_EQ(LReconnaissance->GetNomsAttributs()[auIdProduit], "idBrevane");

  TypeFiltresCategories LFiltres = LReconnaissance->GetFiltresCategories();
  // National_5 already belongs to the administrative staff. Its map entry must gather both
  // profiles, and the map keeps seven keys although the filters now hold eight values.
  LFiltres[puProfesseurs].Valeurs.push_back("National_5");
  LReconnaissance->SetFiltresCategories(LFiltres);
  std::unique_ptr<TypeProfilsParCategorie> LProfils = LReconnaissance->GetProfilsParCategorie();
  EXPECT_EQ(LProfils->at("National_5"), (TypeProfilsUtilisateur{puProfesseurs, puPersonnelsAdministratifs}));
  EXPECT_EQ(LProfils->at("National_1"), TypeProfilsUtilisateur{puEleves});
  EXPECT_EQ(LProfils->size(), 7u);
}

TEST(ReconnaissancePremiereConnexion, FormeBinaire)
{
  IPtr<IReconnaissancePremiereConnexion> LReconnaissance = Nouvelle();
  // Seven different one-letter names make a swapped or skipped field visible in the bytes: "a" is
  // written as 0100000061, a four-byte length with its low byte first and then the text.
  LReconnaissance->SetNomsAttributs({"a", "b", "c", "d", "e", "f", "g"});
  TypeFiltresCategories LFiltres;
  LFiltres[puEleves].Valeurs = {"x", "y"};
  LReconnaissance->SetFiltresCategories(LFiltres);
  LReconnaissance->SetIdentifiantIntegrateur(DEIP_Kosmos);
  // Mode 3, seven names, eight counts (two values for pupils), the integrator as its text.
  const std::string LAttendu = "03000000"
                               "0100000061"
                               "0100000062"
                               "0100000063"
                               "0100000064"
                               "0100000065"
                               "0100000066"
                               "0100000067"
                               "00000000"
                               "00000000"
                               "02000000"
                               "0100000078"
                               "0100000079"
                               "00000000"
                               "00000000"
                               "00000000"
                               "00000000"
                               "00000000"
                               "060000004B6F736D6F73";
  // The same bytes serve both ways: they are the expected output, then the input of a default
  // object that must end up identical to the source.
  EXPECT_EQ(Hex(EnBinaire(LReconnaissance.get())), LAttendu);
  IPtr<IReconnaissancePremiereConnexion> LRelue = Nouvelle();
  DepuisBinaire(LRelue.get(), DepuisHex(LAttendu));
  EXPECT_TRUE(LRelue->EstIdentique(LReconnaissance.get()));

  // Names read empty stay empty, an unknown integrator text reads as none.
  IPtr<IReconnaissancePremiereConnexion> LVide = Nouvelle();
  // Seven zero lengths for the names, then eight zero counts for the filters. The closing text
  // differs by one byte from the one written for DEIP_Kosmos, and that is enough for it to read as
  // DEIP_Aucun.
  DepuisBinaire(LVide.get(), DepuisHex("00000000" + std::string(7 * 8, '0') + std::string(8 * 8, '0') + "060000006B6F736D6F73"));
  EXPECT_EQ(LVide->GetNomsAttributs()[auLogin], "");
  EXPECT_EQ(LVide->GetIdentifiantIntegrateur(), DEIP_Aucun);
}

// The results of the mails that a managed server sent itself: their texts by counts, their binary
// form and the XML form of the journal's campaign event.

#include "CommunProduits/Messagerie/ResultatEnvoiMailServeur.h"

#include <gtest/gtest.h>

#include "CommunProduits/Chiffrement/Offuscation.h"
#include "CommunProduits/Serialisation/Erreur.h"
#include "Plateforme/Systeme/Exception.h"
#include "tests/CommunProduits/Serialisation/OutilsSerialisation.h"

namespace
{
// Fills either result class through the same setters. The counts and the addresses are
// independent: two failures with no address give the case where the server knows that mails failed
// but not for whom.
template <class R>
IPtr<R> Resultat(int32_t S, int32_t E, std::initializer_list<const char*> AAdresses = {})
{
  IPtr<R> L(Creer<R>());
  L->SetNbSucces(S);
  L->SetNbEchec(E);
  for (const char* A : AAdresses)
    L->AjouterDestinataireEnEchec(A);
  return L;
}

// Goes through IErreur to reach IResultat, the type that AjouterSousResultat is given here.
IPtr<IResultat> Erreur(const char* AMessage) { return IPtr<IResultat>(static_cast<IErreur*>(Creer<TErreur>(AMessage))); }

// An XML document with one empty EVENT element, ready to be filled. The node returned by Racine
// belongs to Document, so it must not be used after this object is gone.
struct TDocumentEssai
{
  TDocumentEssai() : Document(LireXmlTexte("<EVENT/>")) {}
  xmlNode* Racine() { return Document.Racine(); }
  TDocumentXml Document;
};
}  // namespace

// Runs each pair of counts through both classes. The server's result says "au serveur" when mails
// went out, because it only knows that they reached the server; the campaign's text leaves those
// words out, and also words several failures beside a success differently.
TEST(ResultatEnvoiMailServeur, LeMessageDitLesComptesPuisLesDestinataires)
{
  struct TCas
  {
    int32_t S, E;
    // This list only refers to an array that lives as long as CCas. A case copied out of this
    // function would keep a reference to an array that no longer exists.
    std::initializer_list<const char*> Adresses;
    const char* Serveur;
    const char* Campagne;
  };
  const TCas CCas[] = {
    {0, 0, {}, "Aucun e-mail n'a été envoyé", "Aucun e-mail n'a été envoyé"},
    {1, 0, {}, "Le courrier électronique a été envoyé au serveur avec succès.", "Le courrier électronique a été envoyé avec succès."},
    {5,
     0,
     {},
     "Les 5 courriers électroniques ont été envoyés au serveur avec succès.",
     "Les 5 courriers électroniques ont été envoyés avec succès."},
    {0,
     1,
     {"a@x.fr"},
     "L'e-mail n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x.fr.",
     "L'e-mail n'a pas pu être envoyé.\r\nLe destinataire concerné est a@x.fr."},
    {3,
     1,
     {"a@x.fr"},
     "3 courriers électroniques sur 4 ont été envoyés au serveur avec succès.\r\nUn courrier électronique sur 4 n'a pas pu être "
     "envoyé.\r\nLe destinataire concerné est a@x.fr.",
     "3 courriers électroniques sur 4 ont été envoyés avec succès.\r\nUn courrier électronique sur 4 n'a pas pu être envoyé.\r\nLe "
     "destinataire concerné est a@x.fr."},
    {1,
     2,
     {"z@x.fr", "b@x.fr", "z@x.fr"},
     "Un courrier électronique sur 3 a été envoyé au serveur avec succès.\r\n2 courriers électroniques sur 3 n'ont pas pu être "
     "envoyés.\r\nLes destinataires concernés sont :\r\n\tb@x.fr\r\n\tz@x.fr",
     "Un courrier électronique sur 3 a été envoyé avec succès.\r\nCertains e-mails n'ont pas été envoyés : 2/3.\r\nLes destinataires "
     "concernés sont :\r\n\tb@x.fr\r\n\tz@x.fr"},
    // failures that the server could not name
    {0,
     2,
     {},
     "Aucun e-mail n'a été envoyé (0/2).\r\nLes destinataires concernés sont :",
     "Aucun e-mail n'a été envoyé (0/2).\r\nLes destinataires concernés sont :"},
  };
  for (const TCas& C : CCas) {
    IPtr<TResultatEnvoiMailServeur> LServeur = Resultat<TResultatEnvoiMailServeur>(C.S, C.E, C.Adresses);
    EXPECT_EQ(LServeur->GetMessage(), C.Serveur);
    // One failure is enough to make an error of the whole result, even beside three successes; 0
    // and 0 is not an error.
    EXPECT_EQ(LServeur->EstErreur(), C.E != 0);
    IPtr<TResultatEnvoiCourrier> LCampagne = Resultat<TResultatEnvoiCourrier>(C.S, C.E, C.Adresses);
    // The class also has a GetMessage as a journal event, which adds the errors to the text. Going
    // through this interface asks for the message of the result.
    IPtr<IResultatEnvoiCourrierServeur> LResultat(static_cast<IResultatEnvoiCourrierServeur*>(LCampagne.get()));
    EXPECT_EQ(LResultat->GetMessage(), C.Campagne);
    EXPECT_EQ(LResultat->EstErreur(), C.E != 0);
    // the summary is the message without the addresses
    const std::string LMessage = C.Campagne;
    // rfind with position 0 can only match at the very start, so this checks that the summary is a
    // prefix of the message and not merely somewhere in it.
    EXPECT_EQ(LMessage.rfind(LCampagne->TexteResume(), 0), 0u) << C.Campagne;
    EXPECT_EQ(LCampagne->TexteResume().find("destinataire"), std::string::npos);
  }
}

TEST(ResultatEnvoiMailServeur, LeResumeHtmlDitLaFinOuLEchec)
{
  // The three holes are, in order, the title, the colour of the text and the text. The layout is
  // compared character for character, so a changed space in the page breaks every case below.
  const char* CModele = "<p><span style=\"font-size: 24px;font-weight: bold;\">%s</span><br/><span style=\"color: %s;\">%s</span></p>";
  auto Html = [&](const char* ATitre, const char* ACouleur, const char* ATexte) {
    // The expected pages fit well within 512 bytes. A much longer text would be cut by snprintf
    // and the comparison would then fail, so enlarge this buffer along with the texts.
    char L[512];
    std::snprintf(L, sizeof L, CModele, ATitre, ACouleur, ATexte);
    return std::string(L);
  };
  struct TCas
  {
    int32_t S, E;
    std::string Attendu;
  };
  // With nothing sent and nothing failed, title and colour are both empty, as it is neither an end
  // nor a failure. The fractions do not count the same thing: 3 and 1 give "1/4", the failures out
  // of the total, whereas 0 and 3 give "0/3", the successes out of the total.
  for (const TCas& C : std::vector<TCas>{
         {0, 0, Html("", "", "Aucun e-mail n'a été envoyé")},
         {1, 0, Html("L'envoi est terminé", "#000000", "Le courrier électronique a été envoyé avec succès.")},
         {4, 0, Html("L'envoi est terminé", "#000000", "Les 4 courriers électroniques ont été envoyés avec succès.")},
         {3, 1, Html("L'envoi a échoué", "#FF0000", "Certains e-mails n'ont pas été envoyés : 1/4.")},
         {0, 1, Html("L'envoi a échoué", "#FF0000", "L'e-mail n'a pas pu être envoyé.")},
         {0, 3, Html("L'envoi a échoué", "#FF0000", "Aucun e-mail n'a été envoyé (0/3).")},
       })
    EXPECT_EQ(Resultat<TResultatEnvoiCourrier>(C.S, C.E)->ResumeHtml(), C.Attendu) << C.S << "/" << C.E;
}

// Both classes are created by name by the formatter (declared by the mail modules); the user's
// kind and identifier do not travel.
TEST(ResultatEnvoiMailServeur, LaFormeBinaireSeRelitParSaClasse)
{
  IPtr<TResultatEnvoiCourrier> LCampagne = Resultat<TResultatEnvoiCourrier>(2, 2, {"b@x.fr", "a@x.fr"});
  // Values other than zero, so that the zeros read back at the end can only come from fields left
  // out of the binary form.
  LCampagne->SetGenreUtilisateur(3);
  LCampagne->SetIdentUtilisateur(1234);
  // Gives the campaign one sub-result, so that the comparison of their number below does not only
  // compare zeros.
  LCampagne->AjouterSousResultat(Erreur("550 refusé"));
  IPtr<TResultatEnvoiMailServeur> LServeur = Resultat<TResultatEnvoiMailServeur>(1, 1, {"c@x.fr"});
  for (IResultat* LEcrit :
       {static_cast<IResultat*>(static_cast<IResultatEnvoiCourrierServeur*>(LCampagne.get())), static_cast<IResultat*>(LServeur.get())}) {
    TBytes LOctets = EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(LEcrit, Tout()); });
    TLecteurBinaire LLecteur(LOctets);
    IPtr<IResultat> LRelu = Interroger<IResultat>(LLecteur.Formateur.LireObjetInterface(Tout()));
    // Nothing may remain once the object is read: a leftover byte would mean that writing and
    // reading do not agree on the fields.
    EXPECT_EQ(LLecteur.Reste(), 0);
    ASSERT_TRUE(LRelu);
    EXPECT_EQ(LRelu->GetMessage(), LEcrit->GetMessage());
    EXPECT_EQ(LRelu->GetNombreSousResultats(), LEcrit->GetNombreSousResultats());
  }
  // Writes the campaign again, this time to look at the object made by the reader: it is taken as
  // a plain IInterface, then asked for the other interfaces it must offer.
  TBytes LOctets =
    EcrireBinaire([&](auto& F) { F.EcrireObjetInterface(static_cast<IResultatEnvoiCourrierServeur*>(LCampagne.get()), Tout()); });
  TLecteurBinaire LLecteur(LOctets);
  IPtr<IInterface> LLu = LLecteur.Formateur.LireObjetInterface(Tout());
  IPtr<IEvenementEnvoiCourrier> LEvenement = Interroger<IEvenementEnvoiCourrier>(LLu);
  ASSERT_TRUE(LEvenement);
  // The interface alone would not prove which class was created; the cast to the concrete class
  // does, and gives access to the fields.
  auto* LRelue = dynamic_cast<TResultatEnvoiCourrier*>(LEvenement.get());
  ASSERT_NE(LRelue, nullptr);
  EXPECT_EQ(LRelue->GetGenreUtilisateur(), 0);
  EXPECT_EQ(LRelue->GetIdentUtilisateur(), 0);
  EXPECT_EQ(LRelue->GetNbSucces(), 2);
  EXPECT_EQ(LRelue->GetNbEchec(), 2);
  EXPECT_EQ(LRelue->GetDestinatairesEnEchec(), (std::set<std::string>{"a@x.fr", "b@x.fr"}));
  EXPECT_TRUE(Interroger<IEvenementJournal>(LLu));
  EXPECT_TRUE(Interroger<IFSSerialisableXml>(LLu));
}

TEST(ResultatEnvoiMailServeur, LaCampagneSEcritEnXmlSansAdresseEnClair)
{
  IPtr<TResultatEnvoiCourrier> LCampagne = Resultat<TResultatEnvoiCourrier>(3, 1, {"prof@lycee.fr"});
  LCampagne->SetGenreUtilisateur(2);
  LCampagne->SetIdentUtilisateur(-5);
  LCampagne->AjouterSousResultat(Erreur("550 inconnu"));
  // Two errors are added but only the first has a text, which makes the difference between the two
  // sub-results here and the single Erreur element expected below.
  LCampagne->AjouterSousResultat(Erreur(""));
  TDocumentEssai LDoc;
  IPtr<IEvenementJournal> LEvenement(static_cast<IEvenementEnvoiCourrier*>(LCampagne.get()));
  LEvenement->SerialiserDansXml(LDoc.Racine());
  const std::string LTexte = SerialiserNoeud(LDoc.Racine());
  EXPECT_EQ(LTexte.find("prof@lycee.fr"), std::string::npos) << LTexte;
  EXPECT_EQ(ValeurAttribut(LDoc.Racine(), "genreUtilisateur"), "2");
  EXPECT_EQ(ValeurAttribut(LDoc.Racine(), "identUtilisateur"), "-5");
  std::vector<std::string> LNoms;
  for (xmlNode* F : ElementsFils(LDoc.Racine()))
    LNoms.push_back(NomNoeud(F));
  // The comparison of the vectors fixes the order of the child elements as well as their names.
  EXPECT_EQ(LNoms, (std::vector<std::string>{"NbSucces", "NbEchec", "Destinataires", "Erreurs"}));
  EXPECT_EQ(TexteElementFils(LDoc.Racine(), "NbSucces"), "3");
  // the empty message is not written
  EXPECT_EQ(ElementsFils(PremierElementFils(LDoc.Racine(), "Erreurs"), "Erreur").size(), 1u);
  // The address is written as hexadecimal text in an obscured form that can be turned back, which
  // is how reading the event finds the recipients again.
  const std::string LHexa = ContenuTexte(PremierElementFils(PremierElementFils(LDoc.Racine(), "Destinataires"), "Destinataire"));
  EXPECT_EQ(TypeLoginOffusque::CreateHexa(LHexa).ValeurEnClair(), "prof@lycee.fr");

  IPtr<TResultatEnvoiCourrier> LRelue(Creer<TResultatEnvoiCourrier>());
  LRelue->DeserialiserDepuisXml(LDoc.Racine());
  EXPECT_EQ(LRelue->GetGenreUtilisateur(), 2);
  EXPECT_EQ(LRelue->GetIdentUtilisateur(), -5);
  // The message holds the counts and the failed addresses, so this one equality covers NbSucces,
  // NbEchec and Destinataires together.
  EXPECT_EQ(LRelue->MessageResultat(), LCampagne->MessageResultat());
  ASSERT_EQ(LRelue->GetSousResultats().size(), 1u);
  // the journal's text: the message, then each error on a line of its own
  IPtr<IEvenementJournal> LJournal(static_cast<IEvenementEnvoiCourrier*>(LRelue.get()));
  const std::string LJournalTexte = LJournal->GetMessage();
  EXPECT_EQ(LJournalTexte.rfind(LCampagne->MessageResultat(), 0), 0u) << LJournalTexte;
  EXPECT_NE(LJournalTexte.find("\r\n550 inconnu"), std::string::npos) << LJournalTexte;

  // in a journal page, the event names its class and is made again from it
  TDocumentEssai LPage;
  // Unlike the direct call on the event above, this also writes the class name, which
  // RecreerEvenementJournal needs as it is given nothing but the element.
  TFSSerialisationXml::SerialiserDansXml(LPage.Racine(), LJournal.get());
  IPtr<IEvenementJournal> LRecree = RecreerEvenementJournal(LPage.Racine());
  ASSERT_TRUE(LRecree);
  EXPECT_EQ(LRecree->GetMessage(), LJournalTexte);
  EXPECT_TRUE(Interroger<IResultatEnvoiCourrierServeur>(LRecree));
}

TEST(ResultatEnvoiMailServeur, UnElementIncompletSeLitAvecSesDefauts)
{
  struct TCas
  {
    const char* Xml;
    int32_t S, E;
    size_t Erreurs;
  };
  // A missing child element leaves its count at 0 and an unknown one is passed over. In the last
  // case, of Erreur without text, Erreur with "e" and Autre, only the second gives a sub-result,
  // hence 1.
  for (const TCas& C : std::vector<TCas>{
         {"<EVENT genreUtilisateur=\"1\" identUtilisateur=\"7\"/>", 0, 0, 0},
         {"<EVENT genreUtilisateur=\"1\" identUtilisateur=\"7\"><NbEchec>2</NbEchec><Autre>x</Autre></EVENT>", 0, 2, 0},
         {"<EVENT genreUtilisateur=\"1\" identUtilisateur=\"7\"><Erreurs><Erreur/><Erreur>e</Erreur><Autre>f</Autre></Erreurs></EVENT>", 0,
          0, 1},
       }) {
    TDocumentXml LDoc = LireXmlTexte(C.Xml);
    IPtr<TResultatEnvoiCourrier> L(Creer<TResultatEnvoiCourrier>());
    L->DeserialiserDepuisXml(LDoc.Racine());
    EXPECT_EQ(L->GetNbSucces(), C.S) << C.Xml;
    EXPECT_EQ(L->GetNbEchec(), C.E) << C.Xml;
    EXPECT_EQ(L->GetSousResultats().size(), C.Erreurs) << C.Xml;
  }
  // Absent is accepted, malformed is not: a user kind that is no number, a count that is no number
  // and an address that is not hexadecimal each make the reading throw instead of falling back to
  // a default.
  for (const char* LRefuse : {"<EVENT genreUtilisateur=\"un\" identUtilisateur=\"7\"/>",
                              "<EVENT genreUtilisateur=\"1\" identUtilisateur=\"7\"><NbSucces>x</NbSucces></EVENT>",
                              "<EVENT genreUtilisateur=\"1\" identUtilisateur=\"7\"><Destinataires><Destinataire>zz</Destinataire></"
                              "Destinataires></EVENT>"}) {
    TDocumentXml LDoc = LireXmlTexte(LRefuse);
    IPtr<TResultatEnvoiCourrier> L(Creer<TResultatEnvoiCourrier>());
    EXPECT_THROW(L->DeserialiserDepuisXml(LDoc.Racine()), Exception) << LRefuse;
  }
}

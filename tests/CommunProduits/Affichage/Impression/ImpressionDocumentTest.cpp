/*
 * Checks how printed pages are gathered into named documents, how courier recipients are compared,
 * and when a telephone number allows an SMS. The list tests feed pages one at a time through
 * AjouterPage, then read the result per document with GetValeur and as a whole with
 * DocumentUnique, which shows the pages of the different documents in one sequence. The page
 * number is the key shared by the whole list, so the order of the calls decides which page is
 * accepted. The recipient tests need no list and work on plain structures and on a small fake
 * recipient.
 */
#include <gtest/gtest.h>

#include "CommunProduits/Affichage/Impression/Destinataire.h"
#include "CommunProduits/Affichage/Impression/ImpressionDocument.h"

namespace
{
constexpr TGUID CSourceA = TGUID::Depuis("{6A1F0C52-3D43-4E8B-9D0B-1C2E3F405161}");
constexpr TGUID CSourceB = TGUID::Depuis("{6A1F0C52-3D43-4E8B-9D0B-1C2E3F405162}");

// Copies the page numbers in the document's own iteration order, so one vector comparison checks
// count, content and order together.
std::vector<int32_t> Numeros(const TDocument& ADocument)
{
  std::vector<int32_t> LNumeros;
  for (const TPage& p : ADocument.Pages())
    LNumeros.push_back(p.FNumeroPage);
  return LNumeros;
}

// Sets only the name and leaves the other fields at their defaults. A distinct name per call shows
// afterwards which call's recipients a document kept.
TypeListeDestinatairesCourrier UnDestinataire(const std::string& ANom)
{
  TypeDestinataireImpressionCourrier d;
  d.FNom = ANom;
  TypeListeDestinatairesCourrier l;
  l.push_back(d);
  return l;
}

// A recipient that the report engine could be given; only its telephone counts here.
class TDestinataireSms : public TDestinataire
{
public:
  TDestinataireSms(std::string AIndicatif, std::string ANumero, bool AAccepte)
      : FIndicatif(std::move(AIndicatif)), FNumero(std::move(ANumero)), FAccepte(AAccepte)
  {}
  std::string EMail() const override { return {}; }
  std::string TelSMSIndicatif() const override { return FIndicatif; }
  std::string TelSMSNumero() const override { return FNumero; }
  bool AccepteSMS() const override { return FAccepte; }
  std::string Nom() const override { return "Durand"; }
  uint32_t DeterminerEtablissementLie() const override { return 0; }
  int32_t GenreDestinataireMessageConverti() const override { return 0; }
  int32_t GenreIndividuConverti() const override { return 0; }
  std::string StrGenreDestinataire() const override { return {}; }

private:
  std::string FIndicatif, FNumero;
  bool FAccepte;
};
}  // namespace

TEST(ListeDocuments, ClassementABA)
{
  TListeDocuments L;
  EXPECT_EQ(L.NumeroPremierePage(), 0);
  // The order A, B, A matters: page 3 has to rejoin the first document instead of opening a third
  // one, which leaves A with pages 1 and 3 and B with page 2.
  EXPECT_TRUE(L.AjouterPage("A", 1, poPortrait, false, UnDestinataire("un"), CSourceA));
  EXPECT_TRUE(L.AjouterPage("B", 2, poLandscape, false, UnDestinataire("deux"), CSourceB));
  EXPECT_TRUE(L.AjouterPage("A", 3, poPortrait, true, UnDestinataire("trois"), CSourceB));

  ASSERT_EQ(L.Count(), 2);
  EXPECT_EQ(L.GetValeur(0)->Nom(), "A");
  EXPECT_EQ(Numeros(*L.GetValeur(0)), (std::vector<int32_t>{1, 3}));
  // Pages 1 and 3 of A came from different sources. Unlike the recipients, which are replaced, the
  // source identifiers add up.
  EXPECT_EQ(L.GetValeur(0)->IdsSource().Count(), 2);
  // The last page added decides.
  EXPECT_TRUE(L.GetValeur(0)->AvecCadreAdresse());
  EXPECT_EQ(L.GetValeur(0)->Destinataires().at(0).FNom, "trois");
  EXPECT_EQ(Numeros(*L.GetValeur(1)), (std::vector<int32_t>{2}));
  EXPECT_EQ(L.GetValeur(1)->Pages().GetElement(0).FOrientation, poLandscape);
  EXPECT_EQ(Numeros(L.DocumentUnique()), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(L.NumeroPremierePage(), 1);
  EXPECT_EQ(L.NumeroDernierePage(), 3);
  EXPECT_EQ(L.NombrePagesTotal(), 3);
  // The expected 1 is the page count of B, the last document created. A received the latest page
  // but holds 2.
  EXPECT_EQ(L.NombrePagesDocumentCourant(), 1);
  // An index outside the list, negative or too high, gives a null pointer and not an exception, so
  // callers must test the result.
  EXPECT_EQ(L.GetValeur(2), nullptr);
  EXPECT_EQ(L.GetValeur(-1), nullptr);

  // A page number already placed is refused under any name, and nothing changes.
  for (const char* LNom : {"A", "B", "C", ""}) {
    // Page 2 belongs to B, so the call fails for B itself, for another document, for an unused
    // name and for an empty one. The checks after it would catch a refused call that had still
    // created a document or altered B's frame flag or sources.
    EXPECT_FALSE(L.AjouterPage(LNom, 2, poPortrait, true, UnDestinataire("quatre"), CSourceA)) << LNom;
    EXPECT_EQ(L.Count(), 2);
    EXPECT_EQ(L.NombrePagesTotal(), 3);
    EXPECT_FALSE(L.GetValeur(1)->AvecCadreAdresse());
    EXPECT_EQ(L.GetValeur(1)->IdsSource().Count(), 1);
  }

  L.Clear();
  EXPECT_EQ(L.Count(), 0);
  EXPECT_EQ(L.NumeroPremierePage(), 0);
  EXPECT_EQ(L.NumeroDernierePage(), 0);
  EXPECT_TRUE(L.DocumentUnique().Pages().Count() == 0);
  EXPECT_EQ(L.NombrePagesDocumentCourant(), 0);
  // Number 2 was in use before Clear. Accepting it now shows that the emptied list has also
  // forgotten the numbers already placed.
  EXPECT_TRUE(L.AjouterPage("A", 2, poPortrait, false, {}, CSourceA));
  EXPECT_EQ(Numeros(L.DocumentUnique()), (std::vector<int32_t>{2}));
}

TEST(ListeDocuments, NomsDesDocuments)
{
  TListeDocuments L;
  // A blank name and an empty one both become the same fallback name, so pages 1 and 2 end up in
  // one document.
  EXPECT_TRUE(L.AjouterPage("   ", 1, poPortrait, false, {}, TGUID{}));
  EXPECT_TRUE(L.AjouterPage("", 2, poPortrait, false, {}, TGUID{}));
  // Outer spaces are removed before names are compared, but case counts: "Relevé" and "relevé"
  // stay two documents.
  EXPECT_TRUE(L.AjouterPage(" Relevé ", 3, poPortrait, false, {}, TGUID{}));
  EXPECT_TRUE(L.AjouterPage("relevé", 4, poPortrait, false, {}, TGUID{}));
  ASSERT_EQ(L.Count(), 3);
  EXPECT_EQ(L.GetValeur(0)->Nom(), "DocumentSansNom");
  EXPECT_EQ(L.GetValeur(0)->Pages().Count(), 2);
  EXPECT_EQ(L.GetValeur(1)->Nom(), "Relevé");
  EXPECT_EQ(L.GetValeur(2)->Nom(), "relevé");
  // The empty GUID is accepted as an argument but is not recorded as a source.
  EXPECT_TRUE(L.GetValeur(0)->IdsSource().Count() == 0);
}

TEST(Document, PagesEtSources)
{
  TDocument d(TGUID{});
  EXPECT_TRUE(d.IdsSource().Count() == 0);
  d.AddGuid(CSourceA);
  // Adding the same identifier twice keeps one entry, so several pages from one source do not
  // inflate the count.
  d.AddGuid(CSourceA);
  EXPECT_EQ(d.IdsSource().Count(), 1);
  EXPECT_TRUE(d.AjouterPage(5, poPortrait));
  EXPECT_FALSE(d.AjouterPage(5, poLandscape));
  EXPECT_TRUE(d.AjouterPage(2, poLandscape));
  // Page 5 was added before page 2, so the pages are sorted by number and not by arrival. The
  // refused second page 5 has not changed the orientation of the first.
  EXPECT_EQ(Numeros(d), (std::vector<int32_t>{2, 5}));
  EXPECT_EQ(d.Pages().GetElement(1).FOrientation, poPortrait);
  // With two pages the valid indexes are 0 and 1. Here a bad index throws, whereas GetValeur on
  // the list returns null.
  EXPECT_THROW((void)d.Pages().GetElement(2), ERangeError);
  d.SetNom("Bulletin: 1er trimestre?");
  EXPECT_EQ(d.NomEnAscii(), "Bulletin 1er trimestre");
}

TEST(DestinataireImpressionCourrier, EgaliteSurLesChampsListes)
{
  TypeDestinataireImpressionCourrier a;
  EXPECT_EQ(a.FGenreIndividu, -1);
  EXPECT_TRUE(a.FChampsMaileva.RectoVerso);
  a.FNom = "Durand";
  // The copy then gets other postal fields, another custom recipient type and another pupil number
  // in its source information. Equals leaves these three out, so both still count as the same
  // recipient.
  TypeDestinataireImpressionCourrier b = a;
  TypeDestinataireMaileva LPostal;
  LPostal.Ville = "Saint-Denis";
  b.SetChampsMaileva(LPostal);
  b.FStrGenreDestinataireCustom = "Tuteur";
  b.FInfoSourceImprimable.NumeroEleve = 12;
  EXPECT_TRUE(TypeDestinataireImpressionCourrier::Equals(a, b));

  TDestinataireSms LPublipostage("33", "0612345678", true);
  using TModif = void (*)(TypeDestinataireImpressionCourrier&);
  static TDestinataireSms* GPublipostage = &LPublipostage;
  // Each entry changes one field that Equals has to compare. The loop applies it to a fresh copy
  // of the reference, so a failure names a single field by its index. The second entry changes
  // only the case of the name, which is enough to make a difference.
  const TModif LModifs[] = {
    [](TypeDestinataireImpressionCourrier& d) { d.FGenreIndividu = 2; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNom = "durand"; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNumeroRessource = 1; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNomCible = "Léa"; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNomClasseCible = "3e B"; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNumeroEleveCible = 4; },
    [](TypeDestinataireImpressionCourrier& d) { d.FEnvoyeParMail = true; },
    [](TypeDestinataireImpressionCourrier& d) { d.FNumeroSupport = 5; },
    [](TypeDestinataireImpressionCourrier& d) { d.FPremierePagePaysage = true; },
    [](TypeDestinataireImpressionCourrier& d) { d.FDestinatairePublipostage = GPublipostage; },
  };
  for (size_t i = 0; i < std::size(LModifs); ++i) {
    TypeDestinataireImpressionCourrier c = a;
    LModifs[i](c);
    EXPECT_FALSE(TypeDestinataireImpressionCourrier::Equals(a, c)) << "champ " << i;
  }
}

TEST(Destinataire, TelephoneEtSms)
{
  struct TCas
  {
    const char *Indicatif, *Numero;
    bool Valide;
  };
  // Spaces, brackets and a leading plus are tolerated. A number made of zeros is refused even with
  // a country code, and so are letters, an empty number and a 13-digit one, while "(0)1" passes.
  for (const TCas& c : {TCas{"+33", "06 12 34 56 78", true}, TCas{"", "", false}, TCas{"33", "00 00 00", false}, TCas{"", "abc", false},
                        TCas{"", "1000000000000", false}, TCas{"", "(0)1", true}})
    EXPECT_EQ(TDestinataire::EstNumeroDeTelephoneValide(c.Indicatif, c.Numero), c.Valide) << c.Numero;

  // SMSValide needs both consent and a valid number. The two cases after this one each take away
  // one of these conditions.
  EXPECT_TRUE(TDestinataireSms("33", "0612345678", true).SMSValide());
  EXPECT_FALSE(TDestinataireSms("33", "0612345678", false).SMSValide());
  EXPECT_FALSE(TDestinataireSms("33", "", true).SMSValide());

  TDestinataireSms d("33", "0612345678", true);
  // The vector starts with one entry so that finding it empty afterwards proves the call cleared
  // it.
  std::vector<TypeRefusDestinataire> LRaisons{TypeRefusDestinataire{}};
  EXPECT_FALSE(d.EstDestinataireRefuse(impCibleMaileva, LRaisons));
  EXPECT_TRUE(LRaisons.empty());
  // Filled beforehand for the same reason: the pupil number goes from 3 to 0 although the call
  // answers false.
  TDestinataire::TypeInfosCible LInfos{"x", "y", 3};
  EXPECT_FALSE(d.TryGetInfosCible(LInfos));
  EXPECT_EQ(LInfos.NumeroEleveCible, 0u);
  // TDestinataireSms overrides none of these methods, so the answers here and on the next line are
  // the defaults a new recipient class inherits.
  EXPECT_TRUE(d.AccepteLettre() && d.AccepteEmail() && d.SMSAutoriseCaracteresSpeciaux());
  EXPECT_FALSE(d.AUnMotDePassePersonnalise() || d.EstUtilisateurConnecte() || d.EstCible());
}
